#pragma once
// The showcase's bag: slots in a scroll list that can be pulled out (ScrollRectDragComponent
// beside the slot), an entry that follows the finger, and scene objects that accept only the
// items they list. A dropped item is used up; anything else puts it back in its slot.
#include <string>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/drag/DragEntryComponent.h"
#include "framework/ui/drag/DropComponent.h"
#include "framework/ui/drag/IDrag.h"
#include "framework/ui/drag/UIDragEntry.h"

namespace engine {
class RectTransform;
}

namespace Jova {

class ShowcaseBagSlot : public engine::Behaviour, public IDrag {
public:
    const char* TypeName() const override { return "ShowcaseBagSlot"; }

    std::shared_ptr<DragDataInfo> StartDrag() override;
    const std::string& item() const { return m_Item; }

    static void describe(engine::TypeBuilder<ShowcaseBagSlot>& b);

private:
    std::string m_Item;
    engine::WeakRef<engine::Image> m_Icon;
    engine::WeakRef<engine::RectTransform> m_DragLayer;
};

class ShowcaseDragEntry : public UIDragEntry {
public:
    const char* TypeName() const override { return "ShowcaseDragEntry"; }

    void Setup(ShowcaseBagSlot& slot);
    void OnDrop(bool isDrop, const std::shared_ptr<DragDataInfo>& dragDataInfo) override;
    void ForceDestroy() override;

private:
    void backToSlot();
    engine::WeakRef<ShowcaseBagSlot> m_Slot;
};

class ShowcaseDropTarget : public DropComponent {
public:
    const char* TypeName() const override { return "ShowcaseDropTarget"; }

    bool DropJudge(const std::shared_ptr<DragDataInfo>& dragDataInfo) override;
    void OnDrop(const std::shared_ptr<DragDataInfo>& dragDataInfo) override;

    static void describe(engine::TypeBuilder<ShowcaseDropTarget>& b);

private:
    std::vector<std::string> m_Accepts;
    engine::WeakRef<engine::Text> m_Status;
    std::vector<std::string> m_Taken;
};

}  // namespace Jova
