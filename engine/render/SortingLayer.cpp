/*
 * Translates between sorting layer names, ids and draw-order values by searching the project's
 * list afresh on each call, so nothing has to be kept in step with it. With the list Back,
 * Default, Front, the ids are 1, 0 and 3 and the values -1, 0 and 1.
 */
#include "engine/render/SortingLayer.h"

#include <vector>

#include "engine/render/ProjectSettings.h"

namespace engine {
namespace {

// Id of the entry at `index`: "Default" is 0, every other entry its place in the list plus one.
int IndexOfName(const std::string& name) {
    const auto& l = ProjectSettings::sortingLayers();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

int IndexOfId(int id) {
    if (id == 0) return IndexOfName("Default");
    const auto& l = ProjectSettings::sortingLayers();
    int index = id - 1;
    // The slot that "Default" fills has no second id: in a list Back, Default, Front, id 2 is
    // invalid.
    if (index < 0 || index >= static_cast<int>(l.size()) || l[index] == "Default") return -1;
    return index;
}

}  // namespace

bool SortingLayer::Exists(const std::string& name) { return IndexOfName(name) >= 0; }

int SortingLayer::NameToID(const std::string& name) {
    int i = IndexOfName(name);
    if (i < 0 || name == "Default") return 0;
    return i + 1;
}

std::string SortingLayer::IDToName(int id) {
    int i = IndexOfId(id);
    return i < 0 ? std::string() : ProjectSettings::sortingLayers()[i];
}

bool SortingLayer::IsValid(int id) { return IndexOfId(id) >= 0; }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    int i = IndexOfName(name);
    // An unknown name gets the same value as "Default"; Exists tells the two apart.
    return i < 0 ? 0 : i - IndexOfName("Default");
}

int SortingLayer::GetLayerValueFromID(int id) {
    int i = IndexOfId(id);
    return i < 0 ? 0 : i - IndexOfName("Default");
}

int SortingLayer::layerCount() { return static_cast<int>(ProjectSettings::sortingLayers().size()); }

}  // namespace engine
