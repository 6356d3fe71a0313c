#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/AchievementVo.h"

namespace lockwyn {

// The achievements, "Configs/AchievementCfg".
class AchievementVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<AchievementVoCfgMgr, int, AchievementVo> {
public:
    // Every record, by ID ascending; set by a successful Init, untouched by a failed one.
    std::vector<AchievementVo> AchievementVoLists;

    bool Init(std::optional<std::string_view> text) override;

private:
    friend class Jova::JVSingleton<AchievementVoCfgMgr>;
};

}  // namespace lockwyn
