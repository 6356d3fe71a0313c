#pragma once
// The record of one playing sound, or of the music: its own engine audio source on the audio
// manager's audio root, the clip it plays, and the links of the manager's list of sound effects.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Object.h"

namespace Jova {

class JVBaseAudio {
public:
    JVBaseAudio() = default;
    ~JVBaseAudio();
    JVBaseAudio(const JVBaseAudio&) = delete;
    JVBaseAudio& operator=(const JVBaseAudio&) = delete;

    // The music: a looping record of the clip at `file`.
    static std::unique_ptr<JVBaseAudio> CreateBGMusic(const std::string& file);
    // Another track on the same record, so the music keeps its one audio source.
    static void ChangeBGMusic(JVBaseAudio& sound, const std::string& file);
    static std::unique_ptr<JVBaseAudio> CreateBGSound(const std::string& file, bool loop, bool playOnAwake);
    static std::unique_ptr<JVBaseAudio> CreateBGSound(std::shared_ptr<const engine::AudioClip> audioClip,
                                                      const std::string& file, bool loop, bool playOnAwake);

    // The first Init adds the audio source to the manager's audio root; later ones reuse it.
    // A path that names no clip leaves the source without one (it then plays nothing) and the
    // name empty.
    void Init(const std::string& file, bool loop, bool playOnAwake);
    void Init(std::shared_ptr<const engine::AudioClip> audioClip, const std::string& file, bool loop, bool playOnAwake);
    // Stops and destroys the audio source and drops the clip. Only for a record that is out
    // of the list (its Next is owned: clearing it would free the records behind it).
    void Destroy();
    // Starts the clip from the beginning; nothing while there is no audio source.
    void Play();
    void Stop();

    // A stopped loop, or a sound whose source no longer plays (ended, or gone).
    bool IsDelete() const;
    void SetIsDelete(bool isDelete) { m_isDelete = isDelete; }
    // The source's volume, 0..1; 0 and no effect while there is no source.
    float Volume() const;
    void SetVolume(float volume);
    const std::string& File() const { return m_file; }
    const std::string& Name() const { return m_name; }

    // The source (null before the first Init, after Destroy, or once the root is gone).
    engine::AudioSource* Source() const { return m_AudioSource.Get(); }
    const std::shared_ptr<const engine::AudioClip>& Asset() const { return m_asset; }

    // Links of the manager's list, newest first. A record owns the one after it.
    std::unique_ptr<JVBaseAudio> Next;
    JVBaseAudio* Prev = nullptr;

private:
    void attachSource(bool loop, bool playOnAwake);

    engine::WeakRef<engine::AudioSource> m_AudioSource;
    std::shared_ptr<const engine::AudioClip> m_asset;
    std::string m_file;
    std::string m_name;
    bool m_isDelete = false;
};

}  // namespace Jova
