#pragma once
// Reading a whole file, and a JSON file (comments allowed), for the resource and scene loaders.
#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonReadContext.h"

namespace engine {

// The file's bytes; false (with the reason) when it can't be read.
bool ReadWholeFile(const std::string& file, std::string& out, std::string& reason);

// Parses the file named by ctx.file(); a read or syntax error goes to ctx and answers false.
bool ReadJsonFile(Json& out, JsonReadContext& ctx);

}  // namespace engine
