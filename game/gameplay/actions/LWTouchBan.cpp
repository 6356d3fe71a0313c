#include "game/gameplay/actions/LWTouchBan.h"

#include "framework/core/JVEventManager.h"
#include "framework/ui/input/JVInputModule.h"
#include "game/flow/registries/LWEvent.h"
#include "game/gameplay/actions/LWGameEnding.h"

namespace lockwyn {

void LWTouchBan::describe(engine::TypeBuilder<LWTouchBan>& b) { b.Field("IsGlobal", &LWTouchBan::IsGlobal).Field("Ban", &LWTouchBan::Ban); }

void LWTouchBan::OnEnter() {
    const bool ban = Ban.Value();
    if (IsGlobal.Value()) {
        if (Jova::JVInputModule* module = LWGameEnding::InputModule()) module->SetBan(ban);
        else LogWarning("no pointer input module to ban");
    } else {
        LWGameEnding::SetSceneTouch(!ban);
        if (Jova::JVEventManager* bus = Jova::JVEventManager::SP()) bus->ExecuteEvent(LWEvent::GameTouchBan, {!ban});
    }
    Finish();
}

}  // namespace lockwyn
