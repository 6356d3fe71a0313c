#pragma once
// The item panel: each picked-up item on its own, before it enters the bag.
#include "game/gameplay/panels/LWItemShowView.h"

namespace lockwyn {

class BagItemPanel : public LWItemShowView {
public:
    const char* TypeName() const override { return "BagItemPanel"; }

    static void describe(engine::TypeBuilder<BagItemPanel>& b);
};

}  // namespace lockwyn
