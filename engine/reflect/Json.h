#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// Insertion-ordered JSON: saves and tools keep the order fields were declared in.
using Json = nlohmann::ordered_json;
}  // namespace engine
