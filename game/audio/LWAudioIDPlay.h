#pragma once
// Plays a sound ID (a clip under the game's audio folder) through the FSM object's audio
// controller, now or after delayTime; a loop with stopOnExit stops when the state is left. An
// ID with no clip behind it plays nothing. Finishes on entry.
#include "game/audio/LWAudioPlayAction.h"

namespace lockwyn {

class LWAudioIDPlay : public LWAudioPlayAction {
public:
    engine::fsm::FsmString audioID;
    static void describe(engine::TypeBuilder<LWAudioIDPlay>& b);
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace lockwyn
