#pragma once
// The project's lists of names, read from assets/ProjectSettings.json:
//   {"sortingLayers": ["Default", "Background", ...], "tags": ["Untagged", ...],
//    "layers": ["Default", "TransparentFX", ...]}
// Sorting layers draw in list order; layers are the object layers 0..31 by index (an empty
// name leaves that index unnamed). An optional "contentLimits" object sets ContentLimits
// (engine/content/ContentLimits.h); loading or resetting puts the others back to their defaults.
#include <string>
#include <vector>

namespace engine {

class ProjectSettings {
public:
    // Reads the file; on a problem reports it (file and reason) and keeps the built-in lists.
    static bool Load(const std::string& path);
    // The built-in lists (also what a missing file leaves).
    static void Reset();

    static const std::vector<std::string>& sortingLayers();
    static const std::vector<std::string>& tags();
    static const std::vector<std::string>& layers();

    static void SetSortingLayers(std::vector<std::string> names);  // "Default" is added when absent
    static bool HasTag(const std::string& tag);
    // Index 0..31 of a named object layer, or -1.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
};

}  // namespace engine
