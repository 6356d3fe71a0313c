#pragma once
// The base of the two play actions (LWAudioPlay, LWAudioIDPlay): loop, delay and stop-on-exit,
// and the audio controller on the FSM's object, found or added on the first entry and kept.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"
#include "game/audio/LWAudioCtrl.h"

namespace lockwyn {

class LWAudioPlayAction : public engine::fsm::StateAction {
public:
    engine::fsm::FsmBool isLoop;
    engine::fsm::FsmFloat delayTime;
    engine::fsm::FsmBool stopOnExit;

protected:
    LWAudioCtrl* findCtrl();
    bool stopsOnExit() const { return isLoop.Value() && stopOnExit.Value(); }

    engine::WeakRef<LWAudioCtrl> m_LWAudioCtrl;
};

}  // namespace lockwyn
