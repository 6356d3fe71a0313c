#pragma once
// The brush of a painting level, on the drag entry: while the dragged item passes over one of
// its trigger objects, it asks the running level's brush pool (lv25hbPool::Init) for a mark
// under the finger.
#include "game/gameplay/bag/LWItemDragTriggerBase.h"

namespace lockwyn {

class LV25js : public LWItemDragTriggerBase {
public:
    const char* TypeName() const override { return "LV25js"; }
    static void describe(engine::TypeBuilder<LV25js>& b);

protected:
    void onTargetEnter(engine::GameObject& target) override;
};

}  // namespace lockwyn
