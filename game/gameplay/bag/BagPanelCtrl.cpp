#include "game/gameplay/bag/BagPanelCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resource/Resources.h"
#include "engine/scene/TemplateInstantiate.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/JVUIEvent.h"
#include "game/data/records/BagItemCombineVo.h"
#include "game/data/tables/BagItemCombineVoCfgMgr.h"
#include "game/data/tables/BagItemVoCfgMgr.h"
#include "game/flow/registries/LWEvent.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnEvent.h"
#include "game/flow/registries/OrnUIConfig.h"

namespace lockwyn {

namespace {

void postBag(std::string_view tag, const Jova::JVEventArgs& args = Jova::JVEventArgs::None()) {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(tag, args);
}

// A copy of the item's record to work on, or null (with one warning naming the ID) when the
// table does not hold it.
std::shared_ptr<BagItemVo> cloneItem(int id, const char* what) {
    const BagItemVo* vo = BagItemVoCfgMgr::SP().GetConfig(id);
    if (!vo) {
        engine::Log::Warning(std::string("bag: ") + what + ": no item " + std::to_string(id) + " in Configs/BagItemCfg");
        return nullptr;
    }
    return std::make_shared<BagItemVo>(vo->Clone());
}

}  // namespace

BagPanelCtrl::BagPanelCtrl(Jova::JVUIVo vo) : JVUICtrlTemplate(std::move(vo)) {
    Jova::JVEventManager* bus = Jova::JVEventManager::SP();
    if (!bus) return;
    using H = Jova::JVEventHandler;
    bus->AddEvent(OrnEvent::PickGOItem, H::Of<&BagPanelCtrl::onPickGOItem>(this), this);
    bus->AddEvent(LWEvent::PickUpItem, H::Of<&BagPanelCtrl::onPickUpItem>(this), this);
    bus->AddEvent(LWEvent::DeleteItem, H::Of<&BagPanelCtrl::onDeleteItem>(this), this);
    bus->AddEvent(LWEvent::BagAddItem, H::Of<&BagPanelCtrl::onBagAddItem>(this), this);
    bus->AddEvent(LWEvent::BagDragItem, H::Of<&BagPanelCtrl::onBagDragItem>(this), this);
    bus->AddEvent(LWEvent::BagItemDrop, H::Of<&BagPanelCtrl::onBagItemDrop>(this), this);
}

// The registrations live as long as the controller; a controller taken down by tools must not
// leave callbacks to itself on the bus.
BagPanelCtrl::~BagPanelCtrl() {
    if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->RemoveAllEvent(this);
}

BagItem* BagPanelCtrl::Slot(int itemId) const {
    auto it = m_Items.find(itemId);
    return it == m_Items.end() ? nullptr : it->second.GetAlive();
}

void BagPanelCtrl::onPickUpItem(std::string_view, const Jova::JVEventArgs& args) {
    std::shared_ptr<BagItemVo> vo = cloneItem(args.Int(0), "pick-up");
    if (!vo) return;
    // Without a bag on screen (between levels) nothing could show the item; queued, it would
    // surface in the next level instead of its own.
    if (!View()) {
        engine::Log::Warning("bag: pick-up of item " + std::to_string(vo->ID) + " while no level shows the bag; dropped");
        return;
    }
    m_queue.push_back(std::move(vo));
    // m_IsShowing turns true only a frame later, so several pick-ups in one frame each start
    // their own check; the item panel is then shown once per check with the same head.
    if (!m_IsShowing) startCheckItemQueue();
}

void BagPanelCtrl::startCheckItemQueue() {
    if (BagPanel* view = View()) view->StartRoutine(checkItemQueue());
}

engine::Routine BagPanelCtrl::checkItemQueue() {
    co_await engine::NextFrame();
    showItemPanel();
}

void BagPanelCtrl::showItemPanel() {
    if (m_queue.empty()) {
        m_IsShowing = false;
        return;
    }
    m_IsShowing = true;
    postBag(Jova::JVUIEvent::UIUserData, {LWUIConfig::BagItemPanel, m_queue.front()});
    postBag(Jova::JVUIEvent::UIShow, {LWUIConfig::BagItemPanel});
}

void BagPanelCtrl::onBagAddItem(std::string_view, const Jova::JVEventArgs&) {
    if (m_queue.empty()) return;
    std::shared_ptr<BagItemVo> vo = std::move(m_queue.front());
    m_queue.pop_front();

    if (BagItem* slot = Slot(vo->ID)) {
        // A full pile, or a second item that does not stack, is swallowed.
        if (vo->IsPile && slot->PileNum() + 1 <= vo->NumPile) slot->SetPileNum(slot->PileNum() + 1);
    } else if (BagPanel* view = View()) {
        engine::ScrollRect* list = view->ScrollView.Get();
        engine::Transform* content = list ? list->content() : nullptr;
        engine::GameObject* go = view->BagItemPrefab && content ? engine::Instantiate(view->BagItemPrefab, content) : nullptr;
        BagItem* item = go ? go->GetComponent<BagItem>() : nullptr;
        if (!item) {
            engine::Log::Error("bag: \"" + view->gameObject().Path() +
                               "\" needs a slot template with a BagItem and a scroll view with content");
            if (go) engine::Destroy(go);
        } else {
            item->Init(vo);
            m_Items[vo->ID] = engine::WeakRef<BagItem>(item);
        }
    }
    if (vo->IsCanCombine) combineItem(*vo);
    startCheckItemQueue();
}

void BagPanelCtrl::combineItem(const BagItemVo& vo) {
    const BagItemCombineVo* recipe = BagItemCombineVoCfgMgr::SP().GetConfig(vo.CombineItemID);
    if (!recipe) {
        engine::Log::Warning("bag: item " + std::to_string(vo.ID) + " names recipe " + std::to_string(vo.CombineItemID) +
                             ", which Configs/BagItemCombineCfg does not hold");
        return;
    }
    if (recipe->Items.size() != recipe->ItemNums.size()) {
        engine::Log::Warning("bag: recipe " + std::to_string(recipe->ID) + " lists " + std::to_string(recipe->Items.size()) +
                             " items but " + std::to_string(recipe->ItemNums.size()) + " counts; not combined");
        return;
    }
    for (std::size_t i = recipe->Items.size(); i-- > 0;) {
        BagItem* slot = Slot(recipe->Items[i]);
        if (!slot || slot->PileNum() < recipe->ItemNums[i]) return;
    }
    // Checked before anything is used up, so a recipe with a missing result costs nothing.
    std::shared_ptr<BagItemVo> result = cloneItem(recipe->ItemID, "combine result");
    if (!result) return;
    for (std::size_t i = recipe->Items.size(); i-- > 0;) {
        BagItem* slot = Slot(recipe->Items[i]);
        if (!slot) continue;  // an ingredient listed twice, already used up
        slot->SetPileNum(slot->PileNum() - recipe->ItemNums[i]);
        if (slot->PileNum() == 0) {
            if (m_DragItem.Get() == slot) m_DragItem.Reset();
            m_Items.erase(recipe->Items[i]);
            slot->Destroy();
        }
    }
    if (!result->IsZJ) {
        // The add step that called us starts the queue check, which shows it.
        m_queue.push_back(std::move(result));
        return;
    }
    // The final piece never enters the bag: the win panel gets its picture, the pick panel
    // shows it.
    if (!result->goSprite.empty()) {
        auto sprite = engine::Resources::Load<engine::Sprite>(result->goSprite);
        if (!sprite) engine::Log::Warning("bag: final piece " + std::to_string(result->ID) + ": no sprite \"" + result->goSprite + "\"");
        else postBag(Jova::JVUIEvent::UIUserData, {LWUIConfig::GameWinPanel, std::const_pointer_cast<engine::Sprite>(sprite)});
    }
    postBag(OrnEvent::PickGOItem, {result->ID});
}

void BagPanelCtrl::onPickGOItem(std::string_view, const Jova::JVEventArgs& args) {
    std::shared_ptr<BagItemVo> vo = cloneItem(args.Int(0), "final piece");
    if (!vo) return;
    postBag(Jova::JVUIEvent::UIUserData, {OrnUIConfig::PickGOPanel, vo});
    postBag(Jova::JVUIEvent::UIShow, {OrnUIConfig::PickGOPanel});
}

void BagPanelCtrl::onDeleteItem(std::string_view, const Jova::JVEventArgs& args) {
    BagItem* slot = Slot(args.Int(0));
    if (!slot) return;
    const bool dragged = m_DragItem.Get() == slot;
    if (args.Bool(1)) {
        slot->SetPileNum(0);
        if (dragged) m_DragItem.Reset();
    } else if (dragged) {
        // The dragged item is the one used up; it left the pile when the drag began.
        m_DragItem.Reset();
    } else {
        slot->SetPileNum(slot->PileNum() - 1);
    }
    deleteItem(slot);
}

void BagPanelCtrl::deleteItem(BagItem* bagItem) {
    if (!bagItem || bagItem->IsDestroyed() || bagItem->PileNum() != 0) return;
    m_Items.erase(bagItem->ID());
    bagItem->Destroy();
}

void BagPanelCtrl::onBagDragItem(std::string_view, const Jova::JVEventArgs& args) {
    BagItem* slot = args.Object<BagItem>(0);
    if (!slot) return;
    m_DragItem = engine::WeakRef<BagItem>(slot);
    slot->SetPileNum(slot->PileNum() - 1);
    slot->SetState(1);
    if (slot->PileNum() == 0) slot->gameObject().SetActive(false);
}

void BagPanelCtrl::onBagItemDrop(std::string_view, const Jova::JVEventArgs& args) {
    BagItem* slot = m_DragItem.GetAlive();
    m_DragItem.Reset();
    if (!slot) return;
    if (args.Bool(0)) {
        deleteItem(slot);
        // Items of its kind added during the drag keep the slot: it must not stay hidden.
        if (!slot->IsDestroyed()) {
            slot->SetState(0);
            slot->gameObject().SetActive(true);
        }
        return;
    }
    slot->SetPileNum(slot->PileNum() + 1);
    slot->gameObject().SetActive(true);
    slot->SetState(0);
}

void BagPanelCtrl::destoryed() {
    m_DragItem.Reset();
    m_IsShowing = false;
    m_Items.clear();
    m_queue.clear();
}

}  // namespace lockwyn
