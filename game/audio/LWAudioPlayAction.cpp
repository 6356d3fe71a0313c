/*
 * Keeps only a weak reference to the controller, so one that has been destroyed is looked up or
 * added anew.
 */
#include "game/audio/LWAudioPlayAction.h"

namespace lockwyn {

LWAudioCtrl* LWAudioPlayAction::findCtrl() {
    if (LWAudioCtrl* c = m_LWAudioCtrl.GetAlive()) return c;
    engine::GameObject* go = owner();
    if (!go) return nullptr;
    LWAudioCtrl* c = go->GetComponent<LWAudioCtrl>();
    if (!c) c = &go->AddComponent<LWAudioCtrl>();
    m_LWAudioCtrl = engine::WeakRef<LWAudioCtrl>(c);
    return c;
}

}  // namespace lockwyn
