#pragma once
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "framework/data/ITabItem.h"

namespace lockwyn {

// An achievement ("Configs/AchievementCfg"), keyed by ID, which is a level number.
class AchievementVo : public Jova::ITabItemWith1Key<int> {
public:
    int ID = 0;
    std::string Path;  // sprite resource path of its picture

    int GetKey1() const override { return ID; }

    static void describe(engine::TypeBuilder<AchievementVo>& b) {
        b.Field("ID", &AchievementVo::ID).Field("Path", &AchievementVo::Path);
    }
};

}  // namespace lockwyn
