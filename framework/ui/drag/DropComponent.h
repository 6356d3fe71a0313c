#pragma once
// Base of the drop targets. When a drag ends over this object (the single top-most hit), the
// drag manager asks DropJudge and, on yes, hands the drag over to OnDrop.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class DragDataInfo;

class DropComponent : public engine::Behaviour {
public:
    const char* TypeName() const override { return "DropComponent"; }

    virtual bool DropJudge(const std::shared_ptr<DragDataInfo>& dragDataInfo) {
        (void)dragDataInfo;
        return true;
    }
    virtual void OnDrop(const std::shared_ptr<DragDataInfo>& dragDataInfo) { (void)dragDataInfo; }

    static void describe(engine::TypeBuilder<DropComponent>& b) { b.Name("DropComponent"); }
};

}  // namespace Jova
