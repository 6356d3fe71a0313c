#pragma once
// Destroys an object (the FSM's own by default, so an FSM can end itself) now when `delay` is
// at most 0, otherwise after `delay` seconds of game time; finishes at once. The engine's
// DestroyObject does exactly this, so the game's name is that action under its own class.
#include "engine/fsm/actions/ObjectActions.h"

namespace lockwyn {

class LWDestroySelf : public engine::fsm::DestroyObjectAction {
public:
    static void describe(engine::TypeBuilder<LWDestroySelf>& b);
};

}  // namespace lockwyn
