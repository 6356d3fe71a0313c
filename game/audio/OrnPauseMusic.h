#pragma once
// Turns the music on (volume 60) or off (0), whatever the player's stored settings say; the
// settings themselves stay as they are. Finishes on entry.
#include "engine/fsm/ParamCodecs.h"
#include "engine/fsm/StateAction.h"

namespace lockwyn {

class OrnPauseMusic : public engine::fsm::StateAction {
public:
    static constexpr int kPlayVolume = 60;
    engine::fsm::FsmBool isPlay;
    static void describe(engine::TypeBuilder<OrnPauseMusic>& b) { b.Field("isPlay", &OrnPauseMusic::isPlay); }
    void OnEnter() override;
};

}  // namespace lockwyn
