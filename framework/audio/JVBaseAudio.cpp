/*
 * Ties one clip to one engine audio source and keeps the file path and clip name beside it. The
 * factories build a record and run Init, which finds or creates the source through attachSource
 * and then hands it the clip. The source is held only by a weak reference, so playback, volume and
 * IsDelete cope with it having been destroyed elsewhere.
 */
#include "framework/audio/JVBaseAudio.h"

#include "engine/object/GameObject.h"
#include "engine/resource/Resources.h"
#include "framework/audio/JVAudioManager.h"

namespace Jova {

JVBaseAudio::~JVBaseAudio() {
    // A record dropped with its manager takes its source along.
    if (engine::AudioSource* source = m_AudioSource.GetAlive()) {
        source->Stop();
        engine::Destroy(source);
    }
}

std::unique_ptr<JVBaseAudio> JVBaseAudio::CreateBGMusic(const std::string& file) {
    auto sound = std::make_unique<JVBaseAudio>();
    sound->Init(file, true, false);
    return sound;
}

void JVBaseAudio::ChangeBGMusic(JVBaseAudio& sound, const std::string& file) { sound.Init(file, true, false); }

std::unique_ptr<JVBaseAudio> JVBaseAudio::CreateBGSound(const std::string& file, bool loop, bool playOnAwake) {
    auto sound = std::make_unique<JVBaseAudio>();
    sound->Init(file, loop, playOnAwake);
    return sound;
}

std::unique_ptr<JVBaseAudio> JVBaseAudio::CreateBGSound(std::shared_ptr<const engine::AudioClip> audioClip,
                                                        const std::string& file, bool loop, bool playOnAwake) {
    auto sound = std::make_unique<JVBaseAudio>();
    sound->Init(std::move(audioClip), file, loop, playOnAwake);
    return sound;
}

void JVBaseAudio::attachSource(bool loop, bool playOnAwake) {
    // Also covers a source that was freed after an earlier Init: a new one is added to the
    // manager's current root. Without a manager or root the record stays without a source and the
    // settings below are skipped.
    if (!m_AudioSource.GetAlive()) {
        m_AudioSource.Reset();
        JVAudioManager* manager = JVAudioManager::SP();
        if (engine::GameObject* root = manager ? manager->AudioRoot() : nullptr)
            m_AudioSource = engine::WeakRef<engine::AudioSource>(&root->AddComponent<engine::AudioSource>());
    }
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->SetLoop(loop);
        source->SetPlayOnAwake(playOnAwake);
    }
}

void JVBaseAudio::Init(const std::string& file, bool loop, bool playOnAwake) {
    // Comes first because SetClip below needs the source to exist.
    attachSource(loop, playOnAwake);
    m_file = file;
    // Quiet load: a missing clip is the caller's concern (a --verbose line at most).
    m_asset = file.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(file);
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetClip(m_asset);
    m_name = m_asset ? m_asset->name() : std::string();
}

void JVBaseAudio::Init(std::shared_ptr<const engine::AudioClip> audioClip, const std::string& file, bool loop,
                       bool playOnAwake) {
    attachSource(loop, playOnAwake);
    m_file = file;
    m_asset.reset();
    // The name is read before the pointer is moved into the source below, which leaves audioClip
    // empty.
    m_name = audioClip ? audioClip->name() : std::string();
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetClip(std::move(audioClip));
}

void JVBaseAudio::Destroy() {
    if (engine::AudioSource* source = m_AudioSource.GetAlive()) {
        source->Stop();
        engine::Destroy(source);
    }
    Next.reset();
    Prev = nullptr;
    // With the reference cleared, the destructor or a second Destroy finds no source to stop
    // again.
    m_AudioSource.Reset();
    m_asset.reset();
}

void JVBaseAudio::Play() {
    if (engine::AudioSource* source = m_AudioSource.GetAlive()) source->Play();
}

void JVBaseAudio::Stop() {
    if (engine::AudioSource* source = m_AudioSource.GetAlive()) source->Stop();
}

bool JVBaseAudio::IsDelete() const {
    engine::AudioSource* source = m_AudioSource.GetAlive();
    if (!source) return true;
    // The flag counts only for loops: a one-shot marked deleted still returns false while it
    // plays, whereas a loop returns true as soon as it is marked or its source stops.
    return (source->loop() && m_isDelete) || !source->isPlaying();
}

float JVBaseAudio::Volume() const {
    engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->volume() : 0.0f;
}

void JVBaseAudio::SetVolume(float volume) {
    if (engine::AudioSource* source = m_AudioSource.GetAlive()) source->SetVolume(volume);
}

}  // namespace Jova
