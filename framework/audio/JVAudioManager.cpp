#include "framework/audio/JVAudioManager.h"

#include "engine/resource/Resources.h"

namespace Jova {

JVAudioManager* JVAudioManager::s_SP = nullptr;

namespace {
constexpr float kVolumeScale = 0.01f;
}

JVAudioManager::JVAudioManager(engine::GameObject& audioRoot) : m_audioRoot(&audioRoot) {
    m_soundDic.reserve(16);
    SetMusicVolume(100);
    SetSoundVolume(100);
}

JVAudioManager::~JVAudioManager() {
    if (s_SP == this) s_SP = nullptr;
    // Free the list front to back: letting the head's destructor do it would recurse once per
    // record.
    while (m_lists) {
        std::unique_ptr<JVBaseAudio> head = std::move(m_lists);
        m_lists = std::move(head->Next);
    }
}

std::string JVAudioManager::getName(const std::string& filePath) {
    const std::size_t slash = filePath.rfind('/');
    return slash == std::string::npos ? filePath : filePath.substr(slash + 1);
}

bool JVAudioManager::namesClip(const std::string& file) {
    return engine::Resources::Load<engine::AudioClip>(file) != nullptr;
}

void JVAudioManager::PlayMusic(const std::string& file) {
    if (file.empty()) return;
    // The current track goes on undisturbed; once stopped, asking for it again restarts it.
    if (m_music && m_music->File() == file && m_music->Source() && m_music->Source()->isPlaying()) return;
    // A track that isn't there leaves the current one playing.
    if (!namesClip(file)) return;
    if (m_music) JVBaseAudio::ChangeBGMusic(*m_music, file);
    else m_music = JVBaseAudio::CreateBGMusic(file);
    m_music->SetVolume(static_cast<float>(m_musicVolume) * kVolumeScale);
    m_music->Play();
}

void JVAudioManager::StopMusic(const std::string& file) {
    if (file.empty() || !m_music) return;
    if (m_music->File() == file) m_music->Stop();
}

void JVAudioManager::PlaySound(const std::string& file, bool loop) {
    if (file.empty()) return;
    const std::string name = getName(file);
    if (loop ? m_soundDic.contains(name) : m_soundVolume == 0) return;
    if (!namesClip(file)) return;
    startSound(JVBaseAudio::CreateBGSound(file, loop, false), loop, name);
}

void JVAudioManager::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, bool loop) {
    if (!clip) return;
    const std::string& name = clip->name();
    if (loop ? m_soundDic.contains(name) : m_soundVolume == 0) return;
    startSound(JVBaseAudio::CreateBGSound(clip, "", loop, false), loop, name);
}

void JVAudioManager::startSound(std::unique_ptr<JVBaseAudio> audio, bool loop, const std::string& name) {
    // Even at volume 0 a loop starts, silently, so that raising the volume makes it heard.
    if (loop) m_soundDic.emplace(name, audio.get());
    // The volume goes first, so a real mixer never plays a moment at the old level.
    audio->SetVolume(static_cast<float>(m_soundVolume) * kVolumeScale);
    audio->Play();
    addList(std::move(audio));
}

void JVAudioManager::stopLoop(const std::string& name) {
    auto it = m_soundDic.find(name);
    if (it == m_soundDic.end()) return;
    // It stays in the list until the next Tick destroys it.
    it->second->Stop();
    it->second->SetIsDelete(true);
    m_soundDic.erase(it);
}

void JVAudioManager::StopSound(const std::string& file) {
    if (file.empty()) return;
    stopLoop(getName(file));
}

void JVAudioManager::StopSound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    stopLoop(clip->name());
}

void JVAudioManager::StopAllSound() {
    for (auto& [name, audio] : m_soundDic) {
        audio->Stop();
        audio->SetIsDelete(true);
    }
    m_soundDic.clear();
}

void JVAudioManager::SetMusicVolume(int value) {
    if (value == m_musicVolume) return;
    m_musicVolume = value;
    if (m_music) m_music->SetVolume(static_cast<float>(value) * kVolumeScale);
}

void JVAudioManager::SetSoundVolume(int value) {
    if (value == m_soundVolume) return;
    m_soundVolume = value;
    for (auto& [name, audio] : m_soundDic) audio->SetVolume(static_cast<float>(value) * kVolumeScale);
}

const JVBaseAudio* JVAudioManager::FindLoop(const std::string& name) const {
    auto it = m_soundDic.find(name);
    return it == m_soundDic.end() ? nullptr : it->second;
}

void JVAudioManager::addList(std::unique_ptr<JVBaseAudio> audio) {
    if (m_lists) {
        m_lists->Prev = audio.get();
        audio->Next = std::move(m_lists);
    }
    m_lists = std::move(audio);
}

void JVAudioManager::Tick() {
    JVBaseAudio* audio = m_lists.get();
    while (audio) {
        JVBaseAudio* next = audio->Next.get();
        if (audio->IsDelete()) {
            std::unique_ptr<JVBaseAudio>& link = audio->Prev ? audio->Prev->Next : m_lists;
            std::unique_ptr<JVBaseAudio> owned = std::move(link);
            link = std::move(owned->Next);
            if (link) link->Prev = owned->Prev;
            // A loop whose source stopped by itself (its object gone, a clip of no length) is
            // still listed by name; drop it there too, so the name can be played again.
            std::erase_if(m_soundDic, [&](const auto& entry) { return entry.second == owned.get(); });
            owned->Destroy();
        }
        audio = next;
    }
}

}  // namespace Jova
