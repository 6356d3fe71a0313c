#pragma once
// Limits on what one piece of content may ask of the engine: content comes from designers and
// from downloads, and a file that nests, expands or claims without bound must be refused with a
// content error, not exhaust the stack or the memory. The values are settings (the
// "contentLimits" member of assets/ProjectSettings.json, docs/assets.md); Reset() restores the
// defaults below.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

// The kinds of file whose size is limited before they are read.
enum class FileKind { Json, Text, Image, Script, Audio };

struct ContentLimits {
    int jsonDepth = 256;                  // arrays and objects inside one another, in any JSON file
    int objectDepth = 1000;               // scene objects inside one another, across placed templates
    std::size_t templateObjects = 100000; // objects one scene, template or placement may build
    std::uint64_t jsonFileBytes = 64ull << 20;   // scenes, templates, graphs, atlases, data assets, tables
    std::uint64_t textFileBytes = 64ull << 20;   // text assets
    std::uint64_t imageFileBytes = 64ull << 20;  // PNG files
    std::uint64_t scriptFileBytes = 4ull << 20;  // automation scripts
    std::uint64_t audioFileBytes = 64ull << 20;  // WAV and OGG files
    std::uint64_t imagePixels = 8192ull * 8192;  // width x height an image's header may claim
    std::size_t excerptLength = 80;       // characters of a value an error message quotes

    // The limits in force (main thread).
    static ContentLimits& Get();
    static void Reset();
    // Messages are cut at this length whatever they quote.
    std::size_t messageLength() const { return excerptLength * 10 + 200; }
    std::uint64_t FileBytes(FileKind kind) const;
};

// False (with the reason) when the file is larger than its kind may be; a file whose size
// can't be read passes (reading it then says why).
bool CheckFileSize(const std::string& file, FileKind kind, std::string& reason);

// For readers that parse JSON text themselves (tables, saves, SDK settings): the byte where
// arrays and objects nest deeper than `maxDepth` (default: jsonDepth), or npos. Strings and
// comments are skipped as the parser skips them.
std::size_t FindTooDeepNesting(std::string_view text, int maxDepth = 0);

// At most `max` bytes of `text` (default: the excerpt length), cut on a UTF-8 boundary and
// marked with "..." and the full size when shortened.
std::string Excerpt(std::string_view text, std::size_t max = 0);
// The JSON text of `value`, cut to an excerpt without writing the whole value out first.
std::string JsonExcerpt(const Json& value, std::size_t max = 0);

}  // namespace engine
