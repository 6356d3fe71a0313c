/*
 * Pairs each action class with the string it is registered under, all in the one shared registry.
 * The strings are separate from the C++ names, so renaming a class does not change the name that
 * graphs refer to.
 */
#include "game/gameplay/actions/general/GeneralActions.h"

#include "engine/fsm/ActionRegistry.h"
#include "game/gameplay/actions/general/LWAnimatorEventToState.h"
#include "game/gameplay/actions/general/LWAnimatorPlay.h"
#include "game/gameplay/actions/general/LWAnimatorStop.h"
#include "game/gameplay/actions/general/LWAnimatorStopStart.h"
#include "game/gameplay/actions/general/LWDestroySelf.h"
#include "game/gameplay/actions/general/LWVector2Distance.h"
#include "game/gameplay/actions/general/OrnChangeSprite.h"
#include "game/gameplay/actions/general/OrnStringSwitch.h"
#include "game/gameplay/actions/general/OrnTel.h"
#include "game/gameplay/actions/general/TEL.h"

namespace lockwyn {

void InstallGeneralActions() {
    auto& actions = engine::fsm::ActionRegistry::Get();
    actions.Register<LWAnimatorPlay>("LWAnimatorPlay");
    actions.Register<LWAnimatorStop>("LWAnimatorStop");
    actions.Register<LWAnimatorStopStart>("LWAnimatorStopStart");
    // Despite its name this one is not built on LWAnimatorAction: it handles FSM events and
    // touches no animator.
    actions.Register<LWAnimatorEventToState>("LWAnimatorEventToState");
    actions.Register<LWDestroySelf>("LWDestroySelf");
    actions.Register<LWVector2Distance>("LWVector2Distance");
    actions.Register<OrnStringSwitch>("OrnStringSwitch");
    actions.Register<OrnChangeSprite>("OrnChangeSprite");
    // The two keypads share LWKeypadEntry but are not interchangeable: "-2" is an ordinary key to
    // TEL, while OrnTel clears on it.
    actions.Register<TEL>("TEL");
    actions.Register<OrnTel>("OrnTel");
}

}  // namespace lockwyn
