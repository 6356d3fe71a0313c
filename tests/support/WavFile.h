/*
 * Computes every size from duration and rate first, so the 44-byte header and the zeroed samples
 * go out in one forward pass.
 */
#pragma once
// Writes a mono 16-bit PCM WAV of silence: sound fixtures made by the tests themselves.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace lockwyn_test {

inline void WriteSilentWav(const std::filesystem::path& file, float seconds, int rate) {
    // The cast drops a partial sample: 0.01 s at 22050 Hz gives 220 samples, so 440 data bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataBytes = samples * 2;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the host's byte order; RIFF fields are little-endian, so the host must be too.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::vector<char> zeros(dataBytes, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

}  // namespace lockwyn_test
