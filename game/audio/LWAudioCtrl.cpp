/*
 * Plays clips through the shared audio manager and keeps a map of the loops started here. The ID
 * and clip methods differ only in how they find the clip and its key; both end in playSound,
 * directly or after a delay. One-shot sounds are not recorded, so stopAll leaves them alone.
 */
#include "game/audio/LWAudioCtrl.h"

#include "engine/resource/Resources.h"
#include "framework/audio/JVAudioManager.h"
#include "game/data/LWConfig.h"

namespace lockwyn {

namespace {
Jova::JVAudioManager* audioManager() { return Jova::JVAudioManager::SP(); }
}  // namespace

LWAudioCtrl::Clip LWAudioCtrl::LoadSoundID(const std::string& audioID) {
    if (audioID.empty()) return nullptr;
    return engine::Resources::Load<engine::AudioClip>(LWConfig::AudioRootPath() + audioID);
}

void LWAudioCtrl::PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop) {
    if (Clip clip = LoadSoundID(audioID)) playDelayed(clip, delayTime, loop, audioID);
}

void LWAudioCtrl::PlaySFX(const std::string& audioID) {
    if (Clip clip = LoadSoundID(audioID)) playSound(clip, false, audioID);
}

void LWAudioCtrl::PlayLoopSFX(const std::string& audioID) {
    if (Clip clip = LoadSoundID(audioID)) playSound(clip, true, audioID);
}

void LWAudioCtrl::StopLoopSFX(const std::string& audioID) {
    // Looks for the ID exactly as it was given when the loop was started. The entry goes even when
    // there is no audio manager to stop the sound.
    auto it = m_sounds.find(audioID);
    if (it == m_sounds.end()) return;
    if (auto* m = audioManager()) m->StopSound(it->second);
    m_sounds.erase(it);
}

void LWAudioCtrl::PlaySoundFSMAction(const Clip& audioClip, float delayTime, bool loop) {
    if (audioClip) playDelayed(audioClip, delayTime, loop, audioClip->name());
}

void LWAudioCtrl::PlaySound(const Clip& audioClip) {
    if (audioClip) playSound(audioClip, false, audioClip->name());
}

void LWAudioCtrl::PlayLoopSound(const Clip& audioClip) {
    if (audioClip) playSound(audioClip, true, audioClip->name());
}

void LWAudioCtrl::StopLoopSound(const Clip& audioClip) {
    if (!audioClip) return;
    // Searches by clip and not by name, since a loop started by ID is kept under that ID. The
    // first match is enough: playSound never records one clip under two keys.
    for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
        if (it->second != audioClip) continue;
        if (auto* m = audioManager()) m->StopSound(audioClip);
        m_sounds.erase(it);
        return;
    }
}

void LWAudioCtrl::playDelayed(const Clip& audioClip, float delayTime, bool loop, const std::string& key) {
    // A delay of 0 or below plays within this call; 0.5 starts a routine that plays half a second
    // later.
    if (delayTime <= kNoDelay) playSound(audioClip, loop, key);
    else StartRoutine(delayPlaySound(audioClip, loop, delayTime, key), "delayPlaySound");
}

void LWAudioCtrl::playSound(const Clip& audioClip, bool loop, const std::string& key) {
    auto* manager = audioManager();
    if (!manager) return;
    // Only loops are checked for a running copy; a one-shot goes to the manager every time.
    if (loop) {
        for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
            if (it->second != audioClip) continue;
            // Still playing: nothing to do. Stopped behind this controller's back (an audio
            // action goes to the manager directly): forget it, so it can be played again.
            if (manager->FindLoop(audioClip->name())) return;
            // Erasing ends the walk, because the iterator is no longer valid; the clip is recorded
            // again below, perhaps under another key.
            m_sounds.erase(it);
            break;
        }
    }
    manager->PlaySound(audioClip, loop);
    if (loop) m_sounds[key] = audioClip;
}

// Clip and key are taken by value because the routine outlives the call that started it, and
// references could dangle during the wait. The check for a running loop happens after the wait,
// inside playSound.
engine::Routine LWAudioCtrl::delayPlaySound(Clip audioClip, bool loop, float time, std::string key) {
    co_await engine::WaitSeconds(time);
    playSound(audioClip, loop, key);
}

void LWAudioCtrl::stopAll() {
    if (auto* m = audioManager())
        for (auto& [key, clip] : m_sounds) m->StopSound(clip);
    // Emptying the map makes a second call harmless, as when OnDestroy follows OnDisable.
    m_sounds.clear();
}

}  // namespace lockwyn
