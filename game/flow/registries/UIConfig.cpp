/*
 * Builds a static table of panel records keyed by UI id and answers lookups by reference into it.
 * Init has to run before the first lookup, since a lookup never fills the table itself.
 */
#include "game/flow/registries/UIConfig.h"

#include <string>

#include "engine/core/Log.h"
#include "game/flow/registries/LWUIConfig.h"
#include "game/flow/registries/OrnUIConfig.h"

namespace lockwyn {

void UIConfig::Init() {
    if (!m_UIMaps.empty()) return;
    auto add = [](int id, const char* url, int order, bool isLink) {
        // emplace keeps the first record of an id, so a second add with the same id would be
        // dropped without a message.
        m_UIMaps.emplace(id, Jova::JVUIVo::Create(id, url, order, isLink));
    };
    add(LWUIConfig::GameUI, "GameUI", 0, false);
    add(LWUIConfig::GameWinPanel, "GameWinPanel", 10, false);
    add(LWUIConfig::GameLosePanel, "GameLosePanel", 10, false);
    add(LWUIConfig::BagItemPanel, "BagItemPanel", 0, false);
    add(LWUIConfig::SetUpPanel, "SetUpPanel", 0, false);
    add(LWUIConfig::AnswerPanel, "AnswerPanel", 0, false);
    add(LWUIConfig::TipPanel, "TipPanel", 0, false);
    add(LWUIConfig::BagPanel, "BagPanel", 0, true);
    add(LWUIConfig::GuidePanel, "GuidePanel", 10, false);
    add(OrnUIConfig::PickGOPanel, "PickGOPanel", 0, false);
}

const Jova::JVUIVo& UIConfig::GetJVUIVo(int uiid) {
    // Static, so the reference returned for an unknown id outlives the call.
    static const Jova::JVUIVo none;
    auto it = m_UIMaps.find(uiid);
    if (it == m_UIMaps.end()) {
        engine::Log::Error("UIConfig: no UI record for id " + std::to_string(uiid));
        return none;
    }
    return it->second;
}

}  // namespace lockwyn
