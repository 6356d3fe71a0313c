#pragma once
// Stops a looping clip in the audio manager, whoever started it. Finishes on entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWAudioStop : public engine::fsm::StateAction {
public:
    engine::fsm::FsmObject audioClip;
    static void describe(engine::TypeBuilder<LWAudioStop>& b) { b.Field("audioClip", &LWAudioStop::audioClip); }
    void OnEnter() override;
};

}  // namespace lockwyn
