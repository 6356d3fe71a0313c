#pragma once
// Reading a whole file, and a JSON file (comments allowed), for the resource and scene loaders.
#include <string>

#include "engine/content/ContentLimits.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {

// The file's bytes; false (with the reason) when it can't be read or is larger than files of
// its kind may be (ContentLimits).
bool ReadWholeFile(const std::string& file, std::string& out, std::string& reason, FileKind kind = FileKind::Text);

// Parses the file named by ctx.file() (a JSON file by its size limit); a read or syntax error goes to ctx and answers false.
bool ReadJsonFile(Json& out, JsonReadContext& ctx);

}  // namespace engine
