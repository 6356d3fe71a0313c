#pragma once
// The bag's controller. Items come in through a pick-up queue: each one is shown on its own in
// the item panel a frame after it was picked up, and enters the bag when the player confirms
// that panel. Items of one kind stack up to their limit; adding a combinable item tries its
// recipe. A slot pulled out onto the scene gives up one item for the drag, which the drop then
// uses up or gives back. Every input arrives on the event bus; the registrations are made
// here and kept for the whole run, so the bag hears its events between levels too.
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/routine/Routine.h"
#include "framework/core/JVEventArgs.h"
#include "framework/ui/JVUICtrlTemplate.h"
#include "game/data/records/BagItemVo.h"
#include "game/gameplay/bag/BagItem.h"
#include "game/gameplay/bag/BagPanel.h"

namespace lockwyn {

class BagPanelCtrl : public Jova::JVUICtrlTemplate<BagPanel> {
public:
    explicit BagPanelCtrl(Jova::JVUIVo vo);
    ~BagPanelCtrl() override;

    // Inspection (tools and tests).
    BagItem* Slot(int itemId) const;
    std::size_t SlotCount() const { return m_Items.size(); }
    std::size_t QueueCount() const { return m_queue.size(); }
    BagItem* DragItem() const { return m_DragItem.Get(); }
    bool IsShowing() const { return m_IsShowing; }

protected:
    void destoryed() override;

private:
    void onPickGOItem(std::string_view tag, const Jova::JVEventArgs& args);
    void onPickUpItem(std::string_view tag, const Jova::JVEventArgs& args);
    void onDeleteItem(std::string_view tag, const Jova::JVEventArgs& args);
    void onBagAddItem(std::string_view tag, const Jova::JVEventArgs& args);
    void onBagDragItem(std::string_view tag, const Jova::JVEventArgs& args);
    void onBagItemDrop(std::string_view tag, const Jova::JVEventArgs& args);

    engine::Routine checkItemQueue();
    void startCheckItemQueue();
    void showItemPanel();
    void combineItem(const BagItemVo& vo);
    void deleteItem(BagItem* bagItem);

    std::unordered_map<int, engine::WeakRef<BagItem>> m_Items;
    std::deque<std::shared_ptr<BagItemVo>> m_queue;
    engine::WeakRef<BagItem> m_DragItem;
    bool m_IsShowing = false;
};

}  // namespace lockwyn
