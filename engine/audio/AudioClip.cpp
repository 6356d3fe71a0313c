/*
 * Loads sounds through SDL's mixer and wraps them as shared clips. LoadAudioClip asks Resources
 * for a clip by path, while LoadFile does the decoding, which needs an open audio device. A clip
 * takes over its chunk and frees it when the last user lets go.
 */
#include "engine/content/ContentLimits.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

// Drops the folder and the last extension: "sfx/door.open.ogg" gives "door.open". A name whose
// only dot comes first, such as ".ogg", is kept whole.
std::string FileStem(const std::string& file) {
    auto slash = file.find_last_of("/\\");
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    auto dot = base.rfind('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : m_Name(std::move(name)), m_Length(length < 0 ? 0 : length), m_Chunk(chunk) {}

AudioClip::~AudioClip() {
    // The mixer halts any channel still playing the chunk before it frees it.
    if (m_Chunk && AudioDevice::IsOpen()) MixerLibrary::Get()->FreeChunk(m_Chunk);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::string& file, std::string& error) {
    if (!CheckFileSize(file, FileKind::Audio, error)) return nullptr;  // decoded whole into memory
    if (!AudioDevice::EnsureOpen()) {
        error = "no audio mixer to decode it with";
        return nullptr;
    }
    const MixerLibrary& mix = *MixerLibrary::Get();  // loaded: the device is open
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) {
        error = std::string("can't be opened: ") + SDL_GetError();
        return nullptr;
    }
    // The 1 makes the mixer close the stream, on failure too, so it isn't closed here.
    Mix_Chunk* chunk = mix.LoadWAV_RW(stream, 1);
    if (!chunk) {
        error = std::string("not a readable WAV or OGG sound: ") + SDL_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0, bytes = 0;
    float length = 0;
    // The mixer converts sounds to the device's format, so the length follows from that: 176400
    // bytes at 44100 Hz, 2 channels and 2 bytes per sample last 1 second.
    if (AudioDevice::QuerySpec(frequency, channels, bytes))
        length = static_cast<float>(chunk->alen) / static_cast<float>(frequency * channels * bytes);
    // Also reached when QuerySpec fails. No clip owns the chunk yet, so it is freed by hand.
    if (length <= 0) {
        mix.FreeChunk(chunk);
        error = "the sound holds no samples";
        return nullptr;
    }
    return std::make_shared<const AudioClip>(FileStem(file), length, chunk);
}

std::shared_ptr<const AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
    return std::make_shared<const AudioClip>(std::move(name), seconds, nullptr);
}

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path) {
    if (path.empty()) return nullptr;
    ResourceStatus status = ResourceStatus::Missing;
    auto clip = Resources::Load<AudioClip>(path, &status);
    if (!clip && status == ResourceStatus::Missing) {
        static std::set<std::string> reported;
        // insert() reports true only for a new path, which limits the message to one per path.
        if (reported.insert(path).second)
            Log::Error("no sound \"" + path + "\" (.wav or .ogg) under " + Resources::ResourcesFolder());
    }
    return clip;
}

}  // namespace engine
