/*
 * Gives the drag entry its icon and turns the end of a drag into the event that settles the pile.
 * BeginDrag runs when BagItem creates the entry; OnDrop later reads the payload BagItem built,
 * posts the outcome and removes the entry.
 */
#include "game/gameplay/bag/LWItemDragEntry.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "game/data/records/BagItemVo.h"
#include "game/data/LWAtlasManager.h"
#include "game/flow/registries/LWEvent.h"
#include "game/gameplay/bag/LWItemDragDataObject.h"

namespace lockwyn {

void LWItemDragEntry::BeginDrag(const Jova::JVEventArg& data) {
    std::shared_ptr<BagItemVo> vo = data.AsData<BagItemVo>();
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    // With no record or no image the entry keeps its template's look, and the drag goes on.
    if (!vo || !image) return;
    image->SetSprite(LWAtlasManager::SP().GetSprite(vo->IconUrl));
    // Must follow SetSprite, as the size comes from the sprite now set.
    image->SetNativeSize();
}

void LWItemDragEntry::OnDrop(bool, const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) {
    // Only an accepting LWItemDrop sets IsDelete, so whether anything was hit needs no look.
    std::shared_ptr<LWItemDragDataObject> payload =
        dragDataInfo ? dragDataInfo->Data.AsData<LWItemDragDataObject>() : nullptr;
    // A missing payload counts as not used up, so the controller puts the item back: a pile
    // lowered from 3 to 2 returns to 3.
    const bool isDelete = payload && payload->IsDelete;
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::BagItemDrop, {isDelete});
    engine::Destroy(&gameObject());
}

void LWItemDragEntry::ForceDestroy() { engine::Destroy(&gameObject()); }

void LWItemDragEntry::describe(engine::TypeBuilder<LWItemDragEntry>& b) {
    b.Name("LWItemDragEntry");
    b.Base<Jova::UIDragEntry>();
}

}  // namespace lockwyn
