#pragma once
// The drop target that LWItemDrop puts on a scene object. It accepts a bag item whose use
// targets name this object, and tells its subscribers (the armed LWItemDrop actions, in the
// order they subscribed). While not RaycasetValid the 2D raycaster does not report the object,
// so a drop there finds nothing; the component itself stays on the object.
#include <memory>

#include "engine/reflect/JsonCodec.h"
#include "framework/core/JVMulticast.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/input/IJVRaycastFilter.h"

namespace lockwyn {

class LWItemDropComponent : public Jova::DropComponent, public Jova::IJVRaycastFilter {
public:
    using VoidDelegate = Jova::JVDelegate<void(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo)>;

    const char* TypeName() const override { return "LWItemDropComponent"; }

    bool RaycasetValid = true;
    Jova::JVMulticast<void(const std::shared_ptr<Jova::DragDataInfo>&)> OnDropHandle;

    bool DropJudge(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) override;
    void OnDrop(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) override;
    bool IsRaycastValid() override { return RaycasetValid; }

    static void describe(engine::TypeBuilder<LWItemDropComponent>& b);
};

}  // namespace lockwyn
