/*
 * Carries an item from a bag slot to a drop target by its name. StartDrag builds an entry under
 * the drag layer, hides the slot and hands out the item name as drag data; the target looks that
 * name up in its accepted list and notes what it took. The entry holds a weak link to its slot,
 * and its ending decides whether the slot is destroyed or shown again.
 */
#include "framework/ui/showcase/ShowcaseBag.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "framework/ui/drag/DragDataInfo.h"

namespace Jova {
namespace {

// Null info and data that is not a string both give an empty name, so callers need no check of
// their own.
std::string ItemOf(const std::shared_ptr<DragDataInfo>& info) {
    return info && info->Data.kind() == JVEventArg::Kind::String ? info->Data.AsString() : std::string();
}

}  // namespace

std::shared_ptr<DragDataInfo> ShowcaseBagSlot::StartDrag() {
    engine::RectTransform* layer = m_DragLayer.GetAlive();
    // Nothing has been changed yet at this point, so without a layer the slot simply stays in the
    // bag.
    if (!layer) return nullptr;
    engine::GameObject& go = engine::GameObject::Create("DragItem", layer, true);
    static_cast<engine::RectTransform&>(go.transform()).SetSizeDelta({88, 88});
    auto& image = go.AddComponent<engine::Image>();
    // The entry under the finger must not catch the ray, or it would be every drop's target.
    image.SetRaycastTarget(false);
    if (engine::Image* icon = m_Icon.GetAlive()) image.SetSprite(icon->sprite());
    auto& entry = go.AddComponent<ShowcaseDragEntry>();
    // The entry must know its slot before the slot is hidden, since only the entry brings it back.
    entry.Setup(*this);

    auto info = std::make_shared<DragDataInfo>();
    // The info does not keep the entry alive; the entry destroys itself when the drag ends.
    info->DragEntry = engine::WeakRef<DragEntryComponent>(&entry);
    info->Data = m_Item;
    entry.BeginDrag(info->Data);
    gameObject().SetActive(false);  // out of the bag while it is dragged
    return info;
}

void ShowcaseBagSlot::describe(engine::TypeBuilder<ShowcaseBagSlot>& b) {
    b.Name("ShowcaseBagSlot");
    b.Field("m_Item", &ShowcaseBagSlot::m_Item);
    b.Field("m_Icon", &ShowcaseBagSlot::m_Icon);
    b.Field("m_DragLayer", &ShowcaseBagSlot::m_DragLayer);
}

void ShowcaseDragEntry::Setup(ShowcaseBagSlot& slot) { m_Slot = engine::WeakRef<ShowcaseBagSlot>(&slot); }

void ShowcaseDragEntry::backToSlot() {
    if (ShowcaseBagSlot* slot = m_Slot.GetAlive()) slot->gameObject().SetActive(true);
}

// The entry goes away in both cases; only the slot's fate depends on isDrop.
void ShowcaseDragEntry::OnDrop(bool isDrop, const std::shared_ptr<DragDataInfo>&) {
    if (isDrop) {
        if (ShowcaseBagSlot* slot = m_Slot.GetAlive()) engine::Destroy(&slot->gameObject());  // used up
    } else {
        backToSlot();
    }
    engine::Destroy(&gameObject());
}

// An aborted drag counts as not dropped: the item returns to the bag.
void ShowcaseDragEntry::ForceDestroy() {
    backToSlot();
    engine::Destroy(&gameObject());
}

bool ShowcaseDropTarget::DropJudge(const std::shared_ptr<DragDataInfo>& info) {
    const std::string item = ItemOf(info);
    // Names must match exactly, including case. Only a refusal is reported here; OnDrop reports
    // the acceptance.
    const bool accepted = std::find(m_Accepts.begin(), m_Accepts.end(), item) != m_Accepts.end();
    if (!accepted)
        if (engine::Text* status = m_Status.GetAlive()) status->SetText(name() + " refuses the " + item);
    return accepted;
}

void ShowcaseDropTarget::OnDrop(const std::shared_ptr<DragDataInfo>& info) {
    m_Taken.push_back(ItemOf(info));
    if (engine::Text* status = m_Status.GetAlive()) status->SetText(name() + " takes the " + m_Taken.back());
}

void ShowcaseDropTarget::describe(engine::TypeBuilder<ShowcaseDropTarget>& b) {
    b.Name("ShowcaseDropTarget");
    b.Field("m_Accepts", &ShowcaseDropTarget::m_Accepts);
    b.Field("m_Status", &ShowcaseDropTarget::m_Status);
}

}  // namespace Jova
