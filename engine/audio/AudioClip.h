#pragma once
// A decoded sound (WAV or OGG), named after its file. Resources load and share them; sources
// play them. Immutable once made.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length, Mix_Chunk* chunk);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return m_Name; }
    float length() const { return m_Length; }  // seconds
    Mix_Chunk* chunk() const { return m_Chunk; }  // null for a clip of silence

    // Decodes a sound file; null with `error` set (the reason, without the file name) when it
    // isn't a readable WAV or OGG.
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& file, std::string& error);
    // A clip that plays nothing for `seconds` (placeholders, tests).
    static std::shared_ptr<const AudioClip> CreateSilent(std::string name, float seconds);

private:
    std::string m_Name;
    float m_Length = 0;
    Mix_Chunk* m_Chunk = nullptr;
};

// The clip at a resource path. Unlike a quiet Resources::Load, a path that names no sound is
// reported once (with the path); a damaged file was reported by the loader. Null then.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path);

}  // namespace engine
