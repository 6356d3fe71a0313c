/*
 * Ties the audio classes to the names under which the component and action registries find them.
 * Of the play actions only the concrete classes are registered, not their base LWAudioPlayAction.
 */
#include "game/audio/GameAudio.h"

#include "engine/fsm/ActionRegistry.h"
#include "engine/reflect/ComponentRegistry.h"
#include "game/audio/LWAudioCtrl.h"
#include "game/audio/LWAudioIDPlay.h"
#include "game/audio/LWAudioIDStop.h"
#include "game/audio/LWAudioPlay.h"
#include "game/audio/LWAudioStop.h"
#include "game/audio/OrnPauseMusic.h"

namespace lockwyn {

void InstallGameAudio() {
    // The same string as LWAudioCtrl::TypeName(), so the two have to change together.
    engine::ComponentRegistry::Get().Register<LWAudioCtrl>("LWAudioCtrl");
    auto& actions = engine::fsm::ActionRegistry::Get();
    actions.Register<LWAudioPlay>("LWAudioPlay");
    actions.Register<LWAudioStop>("LWAudioStop");
    actions.Register<LWAudioIDPlay>("LWAudioIDPlay");
    actions.Register<LWAudioIDStop>("LWAudioIDStop");
    actions.Register<OrnPauseMusic>("OrnPauseMusic");
}

}  // namespace lockwyn
