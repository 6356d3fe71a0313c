#include "game/gameplay/actions/LWTouchBan.h"

#include "engine/scene/SceneManager.h"
#include "framework/core/JVEventManager.h"
#include "framework/ui/input/JVInputModule.h"
#include "game/flow/registries/LWEvent.h"
#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

namespace {

// A global ban belongs to the screen that set it. Carried into the next scene (the level left
// by its own FSM while banned), it would leave a screen whose buttons can never be pressed.
void liftBanOnSceneChange() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    engine::SceneManager::activeSceneChanged().Add([](engine::SceneInfo, engine::SceneInfo) {
        if (Jova::JVInputModule* module = LWGameEnding::InputModule()) module->SetBan(false);
    });
}

}  // namespace

void LWTouchBan::describe(engine::TypeBuilder<LWTouchBan>& b) { b.Field("IsGlobal", &LWTouchBan::IsGlobal).Field("Ban", &LWTouchBan::Ban); }

void LWTouchBan::OnEnter() {
    const bool ban = Ban.Value();
    if (IsGlobal.Value()) {
        if (Jova::JVInputModule* module = LWGameEnding::InputModule()) {
            module->SetBan(ban);
            if (ban) liftBanOnSceneChange();
        } else {
            LogWarning("no pointer input module to ban");
        }
    } else {
        LWGameEnding::SetSceneTouch(!ban);
        if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::GameTouchBan, {!ban});
    }
    Finish();
}

}  // namespace lockwyn
