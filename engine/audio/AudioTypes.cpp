/*
 * Enters the audio component and the clip loader in the shared registries, under a type name and
 * two file extensions.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentErrors.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/resource/ResourceLoaders.h"

namespace engine {

void RegisterAudioTypes() {
    ComponentRegistry::Get().Register<AudioSource>("AudioSource");
    ResourceLoaders::Get().Register<AudioClip>(
        "audio clip", {".wav", ".ogg"}, [](const ResourceFile& f) -> std::shared_ptr<const AudioClip> {
            std::string error;
            auto clip = AudioClip::LoadFile(f.file, error);
            // The report carries the file and the reason; the null clip is still returned to the
            // caller.
            if (!clip) ReportContentError(f.file, "", error);
            return clip;
        });
}

}  // namespace engine
