#pragma once
// Placed on scene objects by level designers to play a clip through the audio manager. Scenes
// bind Play and Stop to UI events or animation events by message ("Play", "Stop").
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/reflect/JsonCodec.h"

namespace Jova {

class JVAudioSource : public engine::Component {
public:
    const char* TypeName() const override { return "JVAudioSource"; }

    void Play();
    // Stops the clip only when it loops; a one-shot plays to its end.
    void Stop();

    bool OnMessage(std::string_view message, const std::string& argument) override;

    static void describe(engine::TypeBuilder<JVAudioSource>& b);

    std::shared_ptr<const engine::AudioClip> m_AudioClip;
    bool m_Loop = false;
};

}  // namespace Jova
