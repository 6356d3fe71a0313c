#pragma once
// The image of a bag item under the finger while it is dragged. It tells the bag how the drag
// ended: used up or not, as the accepting drop decided. A cancelled drag tells nobody.
#include <memory>

#include "engine/reflect/JsonCodec.h"
#include "framework/ui/drag/UIDragEntry.h"

namespace lockwyn {

class LWItemDragEntry : public Jova::UIDragEntry {
public:
    const char* TypeName() const override { return "LWItemDragEntry"; }

    // `data` is the item's BagItemVo: the image takes its icon at the sprite's own size.
    void BeginDrag(const Jova::JVEventArg& data) override;
    void OnDrop(bool isDrop, const std::shared_ptr<Jova::DragDataInfo>& dragDataInfo) override;
    void ForceDestroy() override;

    static void describe(engine::TypeBuilder<LWItemDragEntry>& b);
};

}  // namespace lockwyn
