#pragma once
// The game's sound player on a scene object that owns FSMs: plays clips (or sound IDs under the
// game's audio folder) through the audio manager, now or after a delay, and remembers the loops
// it started so that it stops them when it is disabled or destroyed (a level's loops end with
// the level).
//
// Loops are kept by key: the clip's name, or the sound ID as given for sounds played by ID, so
// that stopping by ID finds them also for IDs with folders.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/routine/Routine.h"

namespace lockwyn {

class LWAudioCtrl : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    const char* TypeName() const override { return "LWAudioCtrl"; }
    static void describe(engine::TypeBuilder<LWAudioCtrl>&) {}

    // Delays of at most this many seconds play at once.
    static constexpr float kNoDelay = 1e-5f;

    // The clip of a sound ID: AudioRootPath followed by the ID; null (quietly) when none.
    static Clip LoadSoundID(const std::string& audioID);

    void PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop);
    void PlaySFX(const std::string& audioID);
    void PlayLoopSFX(const std::string& audioID);
    void StopLoopSFX(const std::string& audioID);
    void PlaySoundFSMAction(const Clip& audioClip, float delayTime, bool loop);
    void PlaySound(const Clip& audioClip);
    void PlayLoopSound(const Clip& audioClip);
    void StopLoopSound(const Clip& audioClip);

    // Inspection (tests): the loops this controller started, by key.
    const std::map<std::string, Clip>& sounds() const { return m_sounds; }

protected:
    void OnDisable() override { stopAll(); }
    void OnDestroy() override { stopAll(); }

private:
    void playDelayed(const Clip& audioClip, float delayTime, bool loop, const std::string& key);
    void playSound(const Clip& audioClip, bool loop, const std::string& key);
    engine::Routine delayPlaySound(Clip audioClip, bool loop, float time, std::string key);
    void stopAll();

    std::map<std::string, Clip> m_sounds;
};

}  // namespace lockwyn
