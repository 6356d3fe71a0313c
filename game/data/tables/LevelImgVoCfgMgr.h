#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "framework/data/CCfg1KeyMgrTemplate.h"
#include "game/data/records/LevelImgVo.h"

namespace lockwyn {

// The HUD's level pictures (the list's name is LevelVoLists here too), "Configs/LevelImgCfg".
class LevelImgVoCfgMgr : public Jova::CCfg1KeyMgrTemplate<LevelImgVoCfgMgr, std::string, LevelImgVo> {
public:
    // Every record, by Order ascending; set by a successful Init, untouched by a failed one.
    std::vector<LevelImgVo> LevelVoLists;

    bool Init(std::optional<std::string_view> text) override;

private:
    friend class Jova::JVSingleton<LevelImgVoCfgMgr>;
};

}  // namespace lockwyn
