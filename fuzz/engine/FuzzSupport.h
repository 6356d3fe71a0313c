#pragma once
// What the engine's loader targets share: a quiet log, the engine's types, and a scratch assets
// folder of their own (scenes and resources are read from files).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"
#include "engine/reflect/EngineTypes.h"
#include "engine/resource/Resources.h"

namespace fuzzsupport {

inline const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / ("lockwyn-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "Resources");
        std::filesystem::create_directories(p / "Scenes");
        return p;
    }();
    return root;
}

// Once per process: silence, types, the scratch folder as the resource root.
inline void Init() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::RegisterEngineTypes();
    engine::Resources::SetRoot(Root().string());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Root(), ec);
    });
}

inline void Write(const std::string& rel, const std::uint8_t* data, std::size_t size) {
    std::ofstream(Root() / rel, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                         std::streamsize(size));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport
