#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/LevelVo.h"

namespace lockwyn {

// The levels, "Configs/LevelCfg".
class LevelVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<LevelVoCfgMgr, std::string, LevelVo> {
public:
    // Every record, by Order ascending; set by a successful Init, untouched by a failed one.
    std::vector<LevelVo> LevelVoLists;

    bool Init(std::optional<std::string_view> text) override;

private:
    friend class Jova::JVSingleton<LevelVoCfgMgr>;
};

}  // namespace lockwyn
