#pragma once
// Plays a clip through the FSM object's audio controller, now or after delayTime; a loop with
// stopOnExit stops when the state is left. Finishes on entry.
#include "game/audio/LWAudioPlayAction.h"

namespace lockwyn {

class LWAudioPlay : public LWAudioPlayAction {
public:
    engine::fsm::FsmObject audioClip;  // a value that is no audio clip counts as none
    static void describe(engine::TypeBuilder<LWAudioPlay>& b);
    void OnEnter() override;
    void OnExit() override;

private:
    LWAudioCtrl::Clip clip() const { return audioClip.Value().Resource<engine::AudioClip>(); }
};

}  // namespace lockwyn
