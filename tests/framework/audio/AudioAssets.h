#pragma once
#include "support/WavFile.h"
// A throw-away assets folder with tiny silent WAVs, and the audio clock the tests drive.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/resource/Resources.h"

namespace audiotest {

namespace fs = std::filesystem;

inline void WriteWav(const fs::path& file, float seconds, int rate = 8000) {
    lockwyn_test::WriteSilentWav(file, seconds, rate);
}

// Resources/: bgm (2 s), theme (2 s), Audio/click (0.25 s), Audio/long (1 s), Audio/rain and
// Other/rain (0.5 s each: one name, two folders), Audio/wind (0.5 s).
class AudioAssets {
public:
    AudioAssets() {
        static int counter = 0;
        m_OldRoot = engine::Resources::Root();
        m_Dir = fs::temp_directory_path() /
                ("lockwyn-faudio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        const fs::path res = m_Dir / "Resources";
        WriteWav(res / "bgm.wav", 2.0f);
        WriteWav(res / "theme.wav", 2.0f);
        WriteWav(res / "Audio" / "click.wav", 0.25f);
        WriteWav(res / "Audio" / "long.wav", 1.0f);
        WriteWav(res / "Audio" / "rain.wav", 0.5f);
        WriteWav(res / "Other" / "rain.wav", 0.5f);
        WriteWav(res / "Audio" / "wind.wav", 0.5f);
        engine::Resources::SetRoot(m_Dir.string());
        engine::Resources::UnloadAll();
        engine::RegisterAudioTypes();
    }
    ~AudioAssets() {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(m_OldRoot);
        std::error_code ec;
        fs::remove_all(m_Dir, ec);
    }
    AudioAssets(const AudioAssets&) = delete;
    AudioAssets& operator=(const AudioAssets&) = delete;

    const fs::path& dir() const { return m_Dir; }

private:
    std::string m_OldRoot;
    fs::path m_Dir;
};

// Advances every playing source by `seconds`, in frames of 1/100 s (the silent device keeps
// time by this clock alone).
inline void AdvanceAudio(float seconds) {
    const int frames = static_cast<int>(seconds * 100.0f + 0.5f);
    for (int i = 0; i < frames; ++i) engine::AudioSource::TickAll(0.01f);
}

}  // namespace audiotest
