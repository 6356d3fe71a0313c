#pragma once
// Sorting layers: named groups drawn in the order of the project's list. Each has an id that
// stays the same while the list is loaded ("Default" is always id 0) and a value, its place
// relative to "Default" (negative: drawn before it).
#include <string>

namespace engine {

class SortingLayer {
public:
    static bool Exists(const std::string& name);
    // Id of a layer; an unknown name answers 0 ("Default").
    static int NameToID(const std::string& name);
    // Name of a layer id; an unknown id answers "".
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Draw-order value relative to "Default"; unknown names and ids answer 0.
    static int GetLayerValueFromName(const std::string& name);
    static int GetLayerValueFromID(int id);
    static int layerCount();
};

}  // namespace engine
