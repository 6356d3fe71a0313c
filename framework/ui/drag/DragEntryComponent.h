#pragma once
// Base of the drag entries: the visible thing that follows the pointer while a drag runs. The
// entry learns how the drag ended either through OnDrop (a normal end) or through
// ForceDestroy (a cancelled drag), never both; destroying itself then is its own job.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "framework/core/JVEventArgs.h"

namespace engine {
class Camera;
}

namespace Jova {

class DragDataInfo;

class DragEntryComponent : public engine::Behaviour {
public:
    const char* TypeName() const override { return "DragEntryComponent"; }

    virtual void BeginDrag(const JVEventArg& data) { (void)data; }
    // Every frame while the pointer is held: follow it (screen pixels, origin bottom left).
    virtual void MovePosition(engine::Camera* camera, engine::Vector3 mousePosition) {
        (void)camera;
        (void)mousePosition;
    }
    virtual void OnDrop(bool isDrop, const std::shared_ptr<DragDataInfo>& dragDataInfo) {
        (void)isDrop;
        (void)dragDataInfo;
    }
    virtual void ForceDestroy() {}

    static void describe(engine::TypeBuilder<DragEntryComponent>& b) { b.Name("DragEntryComponent"); }
};

}  // namespace Jova
