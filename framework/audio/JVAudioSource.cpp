/*
 * Passes play and stop requests, made directly or by message name, on to the audio manager, which
 * receives the clip itself; without a manager they do nothing.
 */
#include "framework/audio/JVAudioSource.h"

#include "engine/resource/ResourceCodec.h"
#include "framework/audio/JVAudioManager.h"

namespace Jova {

void JVAudioSource::Play() {
    if (JVAudioManager* manager = JVAudioManager::SP()) manager->PlaySound(m_AudioClip, m_Loop);
}

void JVAudioSource::Stop() {
    if (!m_Loop) return;
    if (JVAudioManager* manager = JVAudioManager::SP()) manager->StopSound(m_AudioClip);
}

bool JVAudioSource::OnMessage(std::string_view message, const std::string& argument) {
    // True means the message was recognised, even if no manager was there to act on it.
    if (message == "Play") {
        Play();
        return true;
    }
    if (message == "Stop") {
        Stop();
        return true;
    }
    return Component::OnMessage(message, argument);
}

void JVAudioSource::describe(engine::TypeBuilder<JVAudioSource>& b) {
    b.Name("JVAudioSource");
    b.Field("m_AudioClip", &JVAudioSource::m_AudioClip);
    b.Field("m_Loop", &JVAudioSource::m_Loop);
}

}  // namespace Jova
