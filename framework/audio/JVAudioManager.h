#pragma once
// The one owner of sound playback: one music track and any number of sound effects, each on an
// audio source of its own on the audio root (the director's root object). Volumes are whole
// numbers 0..100 (a source gets value * 0.01). Looping sounds are kept by name, so each plays
// once at a time and can be stopped by name; every sound effect started is also in a list,
// newest first, whose finished or stopped records the per-frame Tick destroys.
//
// A sound is named by the part of its resource path behind the last "/", or by its clip's
// name; a clip loaded from resources is named after its file, so both give the same key.
// Empty paths, null clips and paths that name no clip are ignored without a message.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "framework/audio/JVBaseAudio.h"

namespace Jova {

class JVAudioManager {
public:
    // Framework-internal: the director makes the one manager with its root object.
    explicit JVAudioManager(engine::GameObject& audioRoot);
    ~JVAudioManager();
    JVAudioManager(const JVAudioManager&) = delete;
    JVAudioManager& operator=(const JVAudioManager&) = delete;

    // The one manager; null until the director has made it.
    static JVAudioManager* SP() { return s_SP; }
    static void SetSP(JVAudioManager* manager) { s_SP = manager; }

    // Loops the track at `file`, from its beginning, on the music's one audio source. The
    // track already playing is left as it is (not restarted, volume untouched).
    void PlayMusic(const std::string& file);
    // Stops the music when it is the track at `file`.
    void StopMusic(const std::string& file);
    void PlaySound(const std::string& file, bool loop);
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, bool loop);
    // Stops a looping sound by name; one-shots can't be stopped.
    void StopSound(const std::string& file);
    void StopSound(const std::shared_ptr<const engine::AudioClip>& clip);
    // Stops every looping sound; one-shots play on.
    void StopAllSound();

    int MusicVolume() const { return m_musicVolume; }
    // Passed on unclamped (the source clamps).
    void SetMusicVolume(int value);
    int SoundVolume() const { return m_soundVolume; }
    // Reaches the looping sounds; one-shots already playing keep their volume.
    void SetSoundVolume(int value);

    // Framework-internal: the director's per-frame clean-up of ended and stopped sounds.
    void Tick();
    // Framework-internal: where the records add their audio sources (null once it is gone).
    engine::GameObject* AudioRoot() const { return m_audioRoot.Get(); }

    // Inspection (tools and tests).
    const JVBaseAudio* Music() const { return m_music.get(); }
    const JVBaseAudio* Lists() const { return m_lists.get(); }
    const JVBaseAudio* FindLoop(const std::string& name) const;
    std::size_t LoopCount() const { return m_soundDic.size(); }

private:
    void startSound(std::unique_ptr<JVBaseAudio> audio, bool loop, const std::string& name);
    void stopLoop(const std::string& name);
    // Puts a record at the head of the list; the list owns it from then on.
    void addList(std::unique_ptr<JVBaseAudio> audio);
    static std::string getName(const std::string& filePath);
    static bool namesClip(const std::string& file);

    static JVAudioManager* s_SP;

    std::unique_ptr<JVBaseAudio> m_music;
    // Looping sounds by name; the records belong to the list.
    std::unordered_map<std::string, JVBaseAudio*> m_soundDic;
    engine::WeakRef<engine::GameObject> m_audioRoot;
    int m_musicVolume = 0;
    int m_soundVolume = 0;
    std::unique_ptr<JVBaseAudio> m_lists;
};

}  // namespace Jova
