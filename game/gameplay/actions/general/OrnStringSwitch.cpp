/*
 * Compares the string with the candidates in list order and stops at the first match, so of two
 * equal candidates only the earlier one's event can be sent.
 */
#include "game/gameplay/actions/general/OrnStringSwitch.h"

namespace lockwyn {

void OrnStringSwitch::describe(engine::TypeBuilder<OrnStringSwitch>& b) {
    b.Field("stringVariable", &OrnStringSwitch::stringVariable)
        .Field("compareTo", &OrnStringSwitch::compareTo)
        .Field("sendEvent", &OrnStringSwitch::sendEvent)
        .Field("defultEvent", &OrnStringSwitch::defultEvent)
        .Field("everyFrame", &OrnStringSwitch::everyFrame);
}

void OrnStringSwitch::OnEnter() {
    if (!everyFrame) Finish();
    // None sends nothing, not even defultEvent; an empty string is compared like any other.
    if (stringVariable.IsNone()) return;
    const std::string& value = stringVariable.Value();
    for (std::size_t i = 0; i < compareTo.size(); ++i) {
        if (compareTo[i].Value() != value) continue;
        // A candidate without an event of its own matches and sends nothing.
        if (i < sendEvent.size()) SendEvent(sendEvent[i]);
        // Leaving here also holds back defultEvent when the match had no event to send.
        return;
    }
    SendEvent(defultEvent);
}

}  // namespace lockwyn
