#pragma once
#include <string>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn {

// An item the player can carry ("Configs/BagItemCfg"), keyed by ID. The bag works on clones.
class BagItemVo : public Jova::ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::string IconUrl;  // sprite name in the loaded atlases (LWAtlasManager)
    bool IsUse = false;
    std::vector<std::string> UseTarget;  // scene objects that accept the item when dropped on
    bool IsShow = false;
    std::string ShowUrl;
    bool IsCanCombine = false;  // entering the bag tries the recipe CombineItemID
    int CombineItemID = 0;
    bool IsCanDecompose = false;
    int DecomposeItemID = 0;
    bool IsPile = false;  // stacks in the bag, up to NumPile
    int NumPile = 0;
    std::string Sound;
    std::string CustomPrefab;            // drag template; empty means the bag's default
    std::vector<std::string> Triggers;   // 2D triggers that react to the dragged item
    bool IsZJ = false;                   // made by a recipe for show only: the pick panel, not the bag
    std::string goSprite;                // sprite resource path shown for such an item

    int GetKey1() const override { return ID; }
    // Every field copied; the arrays are new arrays, so the clone's can change freely.
    BagItemVo Clone() const { return *this; }

    static void describe(engine::TypeBuilder<BagItemVo>& b) {
        b.Field("ID", &BagItemVo::ID)
            .Field("IconUrl", &BagItemVo::IconUrl)
            .Field("IsUse", &BagItemVo::IsUse)
            .Field("UseTarget", &BagItemVo::UseTarget)
            .Field("IsShow", &BagItemVo::IsShow)
            .Field("ShowUrl", &BagItemVo::ShowUrl)
            .Field("IsCanCombine", &BagItemVo::IsCanCombine)
            .Field("CombineItemID", &BagItemVo::CombineItemID)
            .Field("IsCanDecompose", &BagItemVo::IsCanDecompose)
            .Field("DecomposeItemID", &BagItemVo::DecomposeItemID)
            .Field("IsPile", &BagItemVo::IsPile)
            .Field("NumPile", &BagItemVo::NumPile)
            .Field("Sound", &BagItemVo::Sound)
            .Field("CustomPrefab", &BagItemVo::CustomPrefab)
            .Field("Triggers", &BagItemVo::Triggers)
            .Field("IsZJ", &BagItemVo::IsZJ)
            .Field("goSprite", &BagItemVo::goSprite);
    }
};

}  // namespace lockwyn
