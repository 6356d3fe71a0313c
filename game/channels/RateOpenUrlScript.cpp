/*
 * Keeps the link from the channel row, hooks the button's click in Start and reads the link only
 * at the click, so ChannelLink may run before or after Start.
 */
#include "game/channels/RateOpenUrlScript.h"

#include "engine/core/Log.h"
#include "game/channels/ChannelUrl.h"

namespace lockwyn::JVChannel {

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& obj) {
    // A row without the key clears the link, so an earlier row's URL can't linger.
    auto it = obj.find(UrlKey);
    m_URL = it == obj.end() ? std::string() : it->second;
}

void RateOpenUrlScript::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    m_Btn = engine::WeakRef<engine::Button>(button);
    if (!button) {
        engine::Log::Warning("RateOpenUrlScript on \"" + gameObject().Path() + "\" has no button to open its link");
        return;
    }
    // Weak, so a click after this script is gone does nothing.
    engine::WeakRef<RateOpenUrlScript> self(this);
    button->onClick().AddListener([self] {
        if (RateOpenUrlScript* script = self.GetAlive()) script->onClick();
    });
}

void RateOpenUrlScript::onClick() { ChannelUrl::Open(m_URL, "RateOpenUrlScript on " + gameObject().Path()); }

void RateOpenUrlScript::describe(engine::TypeBuilder<RateOpenUrlScript>& b) {
    b.Name("RateOpenUrlScript");
    b.Field("m_URL", &RateOpenUrlScript::m_URL);
}

}  // namespace lockwyn::JVChannel
