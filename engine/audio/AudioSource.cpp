/*
 * Gives each source a clock and a stopped, playing or paused state, plus a mixer channel when
 * sound can be heard. Play enters the source in a shared list; a hook at the start of the frame
 * ticks the sources in it, ends finished clips and then drops the stopped ones. Restarting,
 * stopping or destroying a source halts its channel first, so a source never holds two.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "engine/resource/ResourceCodec.h"

namespace engine {
namespace {

// Weak references let a source be destroyed while it is listed; the next pass removes its entry.
std::vector<WeakRef<AudioSource>>& Playing() {
    static auto& list = *new std::vector<WeakRef<AudioSource>>();  // never freed (static teardown)
    return list;
}

Signal<>::Id s_AudioHookId = 0;

}  // namespace

AudioSource::~AudioSource() {
    if (m_Channel >= 0) AudioDevice::Halt(m_Channel);
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN is replaced first, because the comparisons in clamp would let it through.
    m_Volume = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    AudioDevice::SetVolume(m_Channel, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    AudioDevice::SetVolume(m_Channel, EffectiveVolume());
}

void AudioSource::Play() {
    if (!m_Clip || !isActiveAndEnabled() || IsDestroyed()) return;
    if (m_Channel >= 0) AudioDevice::Halt(m_Channel);
    m_Channel = -1;
    // If the channel can't be started this stays -1, and the source keeps time by its clock as on
    // a silent device.
    if (!AudioDevice::IsSilent() && m_Clip->chunk()) m_Channel = AudioDevice::PlayOnNewChannel(m_Clip->chunk(), m_Loop, EffectiveVolume());
    // A source stopped and played again before the next pass is still listed. A second entry would
    // advance its clock twice a frame.
    if (!m_Listed) {
        Playing().push_back(WeakRef<AudioSource>(this));
        m_Listed = true;
    }
    m_State = State::Playing;
    m_Time = 0;
}

void AudioSource::Stop() {
    if (m_Channel >= 0) AudioDevice::Halt(m_Channel);
    m_Channel = -1;
    m_State = State::Stopped;
    m_Time = 0;
    // The playing list drops stopped sources on its next pass.
}

void AudioSource::Pause() {
    if (m_State != State::Playing) return;
    AudioDevice::Pause(m_Channel);
    m_State = State::Paused;
}

void AudioSource::UnPause() {
    if (m_State != State::Paused) return;
    AudioDevice::Resume(m_Channel);
    m_State = State::Playing;
}

void AudioSource::Tick(float delta) {
    if (m_State != State::Playing) return;
    float length = m_Clip ? m_Clip->length() : 0;
    // Also keeps a zero length away from the fmod below.
    if (length <= 0) {
        Stop();
        return;
    }
    m_Time += delta;
    if (m_Loop) {
        // Keeps the overshoot: a 2 second loop whose clock reaches 4.5 goes on at 0.5.
        if (m_Time >= length) m_Time = std::fmod(m_Time, length);
        return;
    }
    // A heard one-shot ends with its channel; a silent one when its length has passed.
    bool ended = m_Channel >= 0 ? !AudioDevice::ChannelPlaying(m_Channel) : m_Time >= length;
    if (ended) Stop();
    else if (m_Time > length) m_Time = length;
}

void AudioSource::TickAll(float unscaledDelta) {
    auto& list = Playing();
    // Ticks may stop sources; new ones started meanwhile wait for the next frame.
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i)
        if (AudioSource* s = list[i].Get(); s && !s->IsDestroyed()) s->Tick(unscaledDelta);
    // Paused sources stay listed. Clearing m_Listed lets a later Play enter the source again.
    std::erase_if(list, [](const WeakRef<AudioSource>& r) {
        AudioSource* s = r.Get();
        if (s && s->m_State != State::Stopped) return false;
        if (s) s->m_Listed = false;
        return true;
    });
}

int AudioSource::PlayingCount() {
    int n = 0;
    for (auto& r : Playing())
        if (AudioSource* s = r.Get(); s && s->isPlaying()) ++n;
    return n;
}

void AudioSource::Install() {
    Signal<>& hook = Engine::Get().Hooks(FramePhase::BeginFrame);
    // Sound runs in real time: a paused game (time scale 0) doesn't freeze the music.
    hook.Replace(s_AudioHookId, [] { AudioSource::TickAll(Time::unscaledDeltaTime()); });
}

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
    b.Name("AudioSource");
    b.Field("m_Clip", &AudioSource::m_Clip);
    b.Field("m_Loop", &AudioSource::m_Loop);
    // Goes through SetVolume, so a value set by reflection is clamped too.
    b.Property<float>("m_Volume", [](const AudioSource& s) { return s.m_Volume; },
                      [](AudioSource& s, const float& v) { s.SetVolume(v); });
    b.Field("m_Mute", &AudioSource::m_Mute);
    b.Field("m_PlayOnAwake", &AudioSource::m_PlayOnAwake);
}

}  // namespace engine
