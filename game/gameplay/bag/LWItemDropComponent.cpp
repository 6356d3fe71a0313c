/*
 * Decides by object name whether a dragged bag item may land here, then passes an accepted drop on
 * to the subscribers.
 */
#include "game/gameplay/bag/LWItemDropComponent.h"

#include <algorithm>

#include "framework/ui/drag/DragDataInfo.h"
#include "game/gameplay/bag/LWItemDragDataObject.h"

namespace lockwyn {

bool LWItemDropComponent::DropJudge(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) {
    if (!dragDataInfo) return false;
    std::shared_ptr<LWItemDragDataObject> payload = dragDataInfo->Data.AsData<LWItemDragDataObject>();
    // Drags that carry some other payload, or no item record, are refused.
    if (!payload || !payload->Vo) return false;
    const auto& targets = payload->Vo->UseTarget;
    return std::find(targets.begin(), targets.end(), name()) != targets.end();
}

// Subscribers get the shared info itself, so an IsDelete set on its payload is seen by whoever
// else holds it.
void LWItemDropComponent::OnDrop(const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) { OnDropHandle(dragDataInfo); }

void LWItemDropComponent::describe(engine::TypeBuilder<LWItemDropComponent>& b) {
    b.Name("LWItemDropComponent");
    b.Base<Jova::DropComponent>();
    b.Field("RaycasetValid", &LWItemDropComponent::RaycasetValid);
}

}  // namespace lockwyn
