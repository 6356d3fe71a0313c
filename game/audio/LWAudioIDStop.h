#pragma once
// Stops the looping clip of a sound ID in the audio manager; an ID with no clip does nothing.
// Finishes on entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class LWAudioIDStop : public engine::fsm::StateAction {
public:
    engine::fsm::FsmString audioID;
    static void describe(engine::TypeBuilder<LWAudioIDStop>& b) { b.Field("audioID", &LWAudioIDStop::audioID); }
    void OnEnter() override;
};

}  // namespace lockwyn
