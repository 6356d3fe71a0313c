#pragma once
// One registration on the event bus: a callback for a tag, under a target.
#include <string>
#include <string_view>

#include "framework/core/JVDelegate.h"
#include "framework/core/JVEventArgs.h"
#include "framework/core/JVTarget.h"

namespace Jova {

// Receives the posted tag and the posted arguments.
using JVEventHandler = JVDelegate<void(std::string_view tag, const JVEventArgs& args)>;

struct JVEventEntry {
    std::string tag;
    JVTarget target;
    JVEventHandler func;
    bool isDirty = false;  // waiting for removal: not called any more

    void Init(std::string_view Tag, const JVTarget& Target, const JVEventHandler& Handler) {
        tag = std::string(Tag);
        target = Target;
        func = Handler;
    }
    void Destory() {
        func = JVEventHandler();
        isDirty = false;
    }
    // False when the callback's scene object is gone (nothing was called).
    bool Execute(const JVEventArgs& args) const { return func.TryInvoke(tag, args); }
};

}  // namespace Jova
