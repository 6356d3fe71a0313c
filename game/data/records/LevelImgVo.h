#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn {

// The HUD's picture of a level ("Configs/LevelImgCfg"), keyed by the level's ID.
class LevelImgVo : public Jova::ITabItemWith1Key<std::string> {
public:
    std::string ID;
    int Order = 0;
    std::string ItemImg;  // sprite resource path

    std::string GetKey1() const override { return ID; }
    LevelImgVo Clone() const { return *this; }

    static void describe(engine::TypeBuilder<LevelImgVo>& b) {
        b.Field("ID", &LevelImgVo::ID).Field("Order", &LevelImgVo::Order).Field("ItemImg", &LevelImgVo::ItemImg);
    }
};

}  // namespace lockwyn
