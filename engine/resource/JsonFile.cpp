/*
 * Reads a file into memory after checking its size against the limit of its kind, and parses JSON
 * files on top of that.
 */
#include "engine/resource/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

bool ReadWholeFile(const std::string& file, std::string& out, std::string& reason, FileKind kind) {
    if (!CheckFileSize(file, kind, reason)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "cannot read the file";
        return false;
    }
    // Assigned only here, so a failed read leaves the caller's out as it was.
    out = std::move(buffer).str();
    return true;
}

bool ReadJsonFile(Json& out, JsonReadContext& ctx) {
    std::string text, reason;
    if (!ReadWholeFile(ctx.file(), text, reason, FileKind::Json)) {
        ctx.Error(reason);
        return false;
    }
    out = ParseJsonText(text, ctx);
    // A discarded value marks text that could not be parsed.
    return !out.is_discarded();
}

}  // namespace engine
