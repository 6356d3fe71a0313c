/*
 * Shows one item record as an icon with a count, and builds the drag when the slot is pulled out.
 * StartDrag makes the entry, hands it the record, wraps that record in a payload for the drop side
 * and then announces the drag on the event bus. BagPanelCtrl listens there and changes the pile
 * through SetPileNum, so the slot never lowers its own count.
 */
#include "game/gameplay/bag/BagItem.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/ui/Canvas.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/drag/DragDataInfo.h"
#include "game/data/LWAtlasManager.h"
#include "game/data/LWHelpUtils.h"
#include "game/flow/registries/LWEvent.h"
#include "game/gameplay/bag/LWItemDragDataObject.h"
#include "game/gameplay/bag/LWItemDragEntry.h"
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

namespace lockwyn {

void BagItem::Init(std::shared_ptr<BagItemVo> vo) {
    m_Vo = std::move(vo);
    // Without a record the image keeps the sprite it had.
    if (engine::Image* image = m_Image.Get(); image && m_Vo) image->SetSprite(LWAtlasManager::SP().GetSprite(m_Vo->IconUrl));
    SetPileNum(1);
}

void BagItem::Destroy() { engine::Destroy(&gameObject()); }

void BagItem::SetPileNum(int value) {
    // The count is stored before the label is looked up, so a slot without a number text still
    // counts right. A value of -1 is stored as 0.
    m_PileNum = value < 0 ? 0 : value;
    engine::Text* text = m_NumTxt.Get();
    if (!text) return;
    // A pile of 3 shows "3"; dropping to 1 hides the label, and its old text stays until the pile
    // reaches 2 again.
    if (value <= 1) {
        text->gameObject().SetActive(false);
    } else {
        text->gameObject().SetActive(true);
        text->SetText(std::to_string(m_PileNum));
    }
}

std::shared_ptr<Jova::DragDataInfo> BagItem::StartDrag() {
    if (!m_Vo) return nullptr;
    const std::string& path = m_Vo->CustomPrefab.empty() ? DragItemPrefabPath : m_Vo->CustomPrefab;
    auto tpl = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!tpl) {
        engine::Log::Error("bag item " + std::to_string(m_Vo->ID) + ": no drag entry template \"" + path + "\"");
        return nullptr;
    }
    // The HUD provides the layer; without a HUD the entry goes on the slot's own canvas so the
    // drag still shows.
    engine::Transform* layer = LWHelpUtils::ItemDragLayer.Get();
    if (!layer) {
        engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
        if (canvas) layer = &canvas->rootCanvas()->transform();
    }
    engine::GameObject* go = engine::Instantiate(tpl, layer);
    if (!go) return nullptr;
    auto* entry = go->GetComponent<LWItemDragEntry>();
    if (!entry) {
        engine::Log::Error("drag entry template \"" + path + "\": its root has no LWItemDragEntry");
        // The instance is already on the drag layer, so returning without this would leave it
        // there with nothing to remove it.
        engine::Destroy(go);
        return nullptr;
    }
    entry->BeginDrag(Jova::JVEventArg(m_Vo));
    // Every trigger component of the entry hears the item (a glow and a hint side by side).
    for (LWItemDragTriggerBase* trigger : go->GetComponents<LWItemDragTriggerBase>()) trigger->SetBagItemVo(m_Vo);

    auto info = std::make_shared<Jova::DragDataInfo>();
    // Held weakly because the entry destroys its own object when the drag ends, and the info may
    // outlive it.
    info->DragEntry = engine::WeakRef<Jova::DragEntryComponent>(entry);
    auto payload = std::make_shared<LWItemDragDataObject>();
    // The record is shared with the slot, not cloned; the drop target reads its UseTarget list
    // through this payload.
    payload->Vo = m_Vo;
    info->Data = Jova::JVEventArg(payload);
    // Posted last, since the controller takes an item off the pile on this event: each failed
    // start above returns first and so costs nothing.
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::BagDragItem, {this});
    return info;
}

void BagItem::describe(engine::TypeBuilder<BagItem>& b) {
    b.Name("BagItem");
    b.Field("m_Image", &BagItem::m_Image);
    b.Field("m_NumTxt", &BagItem::m_NumTxt);
}

}  // namespace lockwyn
