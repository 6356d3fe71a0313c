#pragma once
// Plays one clip. Each source has a mixer channel of its own while it plays; on a silent device
// it only keeps time, so isPlaying() turns false when the clip would have ended either way.
// Sources may be added and destroyed at run time; destroying or disabling one stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class AudioSource : public Component {
public:
    ~AudioSource() override;
    const char* TypeName() const override { return "AudioSource"; }

    const std::shared_ptr<const AudioClip>& clip() const { return m_Clip; }
    // A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float volume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool on) { m_PlayOnAwake = on; }

    // Starts the clip from the beginning (also when it was playing). Nothing without a clip,
    // or while the source is disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return m_State == State::Playing; }
    bool isPaused() const { return m_State == State::Paused; }
    // Seconds into the clip (wraps for a loop; 0 when stopped).
    float time() const { return m_Time; }

    // Advances the clock of the playing sources (the engine calls it every frame).
    static void TickAll(float unscaledDelta);
    static void Install();
    static int PlayingCount();

    static void describe(TypeBuilder<AudioSource>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Tick(float delta);
    float EffectiveVolume() const { return m_Mute ? 0 : m_Volume; }

    std::shared_ptr<const AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;

    State m_State = State::Stopped;
    float m_Time = 0;
    int m_Channel = -1;
    bool m_Listed = false;  // in the list of sources the clock advances
};

}  // namespace engine
