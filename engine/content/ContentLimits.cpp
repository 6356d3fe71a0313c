/*
 * Keeps one shared set of limits and the helpers that apply them: a size check before a file is
 * read, a nesting scan over raw JSON text, and short excerpts for error messages. Defaults are
 * looked up through Get() at call time, so a changed setting or a Reset() takes effect at the next
 * call. A maximum of 0 stands for the current setting. Excerpt lengths count bytes, and cuts are
 * moved back to the start of a character.
 */
#include "engine/content/ContentLimits.h"

#include <filesystem>

namespace engine {
namespace {

std::size_t Or(std::size_t max) { return max ? max : ContentLimits::Get().excerptLength; }

// Back to the start of a UTF-8 sequence, so a cut never splits a character.
std::size_t CharBoundary(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Writes `j` into `out` until `out` holds more than `max` bytes; `depth` keeps the walk shallow.
void Write(const Json& j, std::string& out, std::size_t max, int depth) {
    // Output of exactly `max` bytes is complete; only going past it tells JsonExcerpt that a cut
    // is needed.
    if (out.size() > max) return;
    if (j.is_array() || j.is_object()) {
        const bool array = j.is_array();
        out += array ? '[' : '{';
        // The root has depth 0, so a ninth nested container prints as [...] or {...}, while an
        // empty one there still prints in full.
        if (depth >= 8 && !j.empty()) {
            out += "...";
        } else {
            bool first = true;
            for (auto it = j.begin(); it != j.end() && out.size() <= max; ++it) {
                if (!first) out += ',';
                first = false;
                // With the `replace` handler, invalid UTF-8 becomes U+FFFD; the default one would
                // throw while an error message is being built.
                if (!array) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
                Write(it.value(), out, max, depth + 1);
            }
        }
        out += array ? ']' : '}';
        return;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // A long string is cut before it is escaped.
        std::string_view head(s.data(), CharBoundary(s, std::min(s.size(), max + 1)));
        out += Json(std::string(head)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

ContentLimits& ContentLimits::Get() {
    static ContentLimits limits;
    return limits;
}

void ContentLimits::Reset() { Get() = ContentLimits{}; }

std::size_t FindTooDeepNesting(std::string_view text, int maxDepth) {
    if (maxDepth <= 0) maxDepth = ContentLimits::Get().jsonDepth;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Skipping the character after a backslash keeps \" from ending the string, so
            // brackets inside strings don't count.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return std::string_view::npos;
            i = end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string Excerpt(std::string_view text, std::size_t max) {
    max = Or(max);
    if (text.size() <= max) return std::string(text);
    // With "aé" (3 bytes) and `max` 2, byte 2 is a continuation, so the cut moves back to 1 and
    // gives "a... (3 bytes)".
    std::string out(text.substr(0, CharBoundary(text, max)));
    out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string JsonExcerpt(const Json& value, std::size_t max) {
    max = Or(max);
    std::string out;
    Write(value, out, max, 0);
    if (out.size() <= max) return out;
    out.resize(CharBoundary(out, max));
    return out + "...";
}

std::uint64_t ContentLimits::FileBytes(FileKind kind) const {
    switch (kind) {
        case FileKind::Json: return jsonFileBytes;
        case FileKind::Text: return textFileBytes;
        case FileKind::Image: return imageFileBytes;
        case FileKind::Script: return scriptFileBytes;
        case FileKind::Audio: return audioFileBytes;
    }
    return textFileBytes;
}

bool CheckFileSize(const std::string& file, FileKind kind, std::string& reason) {
    // Indexed by the value of FileKind: the rows must keep the order of the enum, and a new kind
    // needs its row here.
    static const char* const kNames[][2] = {
        {"JSON", "jsonFileBytes"}, {"text", "textFileBytes"}, {"image", "imageFileBytes"}, {"script", "scriptFileBytes"},
        {"audio", "audioFileBytes"}};
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    const std::uint64_t limit = ContentLimits::Get().FileBytes(kind);
    // On failure file_size gives the largest value, so `ec` has to be tested as well, or a missing
    // file would be reported as too large. A file exactly at the limit passes.
    if (ec || size <= limit) return true;
    const auto& name = kNames[static_cast<int>(kind)];
    reason = "the file is " + std::to_string(size) + " bytes, above the limit of " + std::to_string(limit) + " for " +
             name[0] + " files (contentLimits." + name[1] + ")";
    return false;
}

}  // namespace engine
