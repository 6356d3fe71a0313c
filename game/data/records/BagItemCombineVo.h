#pragma once
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn {

// A recipe ("Configs/BagItemCombineCfg"), keyed by ID: Items[i] is needed (and used up)
// ItemNums[i] times to make ItemID.
class BagItemCombineVo : public Jova::ITabItemWith1Key<int> {
public:
    int ID = 0;
    int ItemID = 0;
    std::vector<int> Items;
    std::vector<int> ItemNums;

    int GetKey1() const override { return ID; }

    static void describe(engine::TypeBuilder<BagItemCombineVo>& b) {
        b.Field("ID", &BagItemCombineVo::ID)
            .Field("ItemID", &BagItemCombineVo::ItemID)
            .Field("Items", &BagItemCombineVo::Items)
            .Field("ItemNums", &BagItemCombineVo::ItemNums);
    }
};

}  // namespace lockwyn
