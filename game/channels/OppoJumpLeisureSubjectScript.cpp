/*
 * Start looks for a button on the same object and gives it a click listener that sends
 * "JumpLeisureSubject" to the other-SDK service.
 */
#include "game/channels/OppoJumpLeisureSubjectScript.h"

#include "engine/core/Log.h"
#include "game/channels/Oppo.h"
#include "sdk/bridge/JVPluginSDKMgr.h"

namespace lockwyn::JVChannel {

void OppoJumpLeisureSubjectScript::Start() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    m_Btn = engine::WeakRef<engine::Button>(button);
    if (!button) {
        engine::Log::Warning("OppoJumpLeisureSubjectScript on \"" + gameObject().Path() + "\" has no button");
        return;
    }
    // Nothing to hold: the call goes to the SDK alone.
    button->onClick().AddListener([] {
        // The service is fetched on each click, so one that comes up after Start is still reached,
        // and earlier clicks do nothing.
        if (auto* other = Jova::JVPluginSDKMgr::JVOtherSDKPlugin())
            other->CustomMethod(Oppo::SdkName, "JumpLeisureSubject");
    });
}

void OppoJumpLeisureSubjectScript::describe(engine::TypeBuilder<OppoJumpLeisureSubjectScript>& b) {
    b.Name("OppoJumpLeisureSubjectScript");
}

}  // namespace lockwyn::JVChannel
