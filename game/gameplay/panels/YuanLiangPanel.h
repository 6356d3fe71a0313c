#pragma once
// The pick panel: the level's final piece; its OK wins the level.
#include "game/gameplay/panels/LWItemShowView.h"

namespace lockwyn {

class YuanLiangPanel : public LWItemShowView {
public:
    const char* TypeName() const override { return "YuanLiangPanel"; }

    static void describe(engine::TypeBuilder<YuanLiangPanel>& b);
};

}  // namespace lockwyn
