/*
 * Keeps one process-wide set of sorting layer, tag and object layer names, and fills it from a
 * JSON file. Load first resets everything, then builds new lists on a local copy of the built-in
 * ones, repairs them and swaps them in at the end, while content limits go straight into the
 * shared ContentLimits. Bad entries are reported and skipped, so a false result can still leave
 * the good parts of the file in force. The lookups are linear searches of the current lists.
 */
#include "engine/render/ProjectSettings.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/JsonReadContext.h"
#include "engine/resource/JsonFile.h"

namespace engine {
namespace {

struct Lists {
    std::vector<std::string> sorting, tags, layers;
};

Lists BuiltIn() {
    Lists l;
    l.sorting = {"Default"};
    l.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
    // The empty name holds index 3, so that "Water" stays at 4 and "UI" at 5.
    l.layers = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return l;
}

Lists& CurrentLists() {
    // Built on first use, so the lookups work before any Load.
    static Lists l = BuiltIn();
    return l;
}

// A missing "Default" goes in front: {"Background"} becomes {"Default", "Background"}.
void EnsureDefault(std::vector<std::string>& sorting) {
    if (std::find(sorting.begin(), sorting.end(), "Default") == sorting.end()) sorting.insert(sorting.begin(), "Default");
}

// An absent key leaves `out` as it came, which for Load is the built-in list. An array replaces it
// whole, even when some entries were bad; a value of another kind leaves it alone.
bool ReadNames(const Json& root, const char* key, std::vector<std::string>& out, JsonReadContext& ctx) {
    auto it = root.find(key);
    if (it == root.end()) return true;
    JsonReadContext::Scope at(ctx, std::string(key));
    std::vector<std::string> names;
    bool ok = ReadJson(*it, names, ctx);  // keeps the entries that are names
    if (it->is_array()) out = std::move(names);
    return ok;
}

// "contentLimits": {"jsonDepth": 256, ...}: each member a whole number above 0.
bool ReadLimits(const Json& root, JsonReadContext& ctx) {
    auto it = root.find("contentLimits");
    if (it == root.end()) return true;
    JsonReadContext::Scope at(ctx, std::string("contentLimits"));
    if (!it->is_object()) {
        ctx.Error(std::string("expected an object of limits, found ") + JsonKindName(*it));
        return false;
    }
    ContentLimits& limits = ContentLimits::Get();
    auto whole = [](auto& field) {
        // Captures the limit itself by reference, so calling the reader writes to the shared
        // ContentLimits.
        return [&field](const Json& j, JsonReadContext& c) {
            std::uint64_t v = 0;
            if (!ReadJson(j, v, c)) return false;
            // The upper bound is that of the field's own type, so the cast below can't wrap: a
            // 32-bit signed field would refuse 2147483648.
            if (v == 0 || v > std::uint64_t(std::numeric_limits<std::remove_reference_t<decltype(field)>>::max())) {
                c.Error("expected a whole number above 0, found " + JsonExcerpt(j));
                return false;
            }
            field = static_cast<std::remove_reference_t<decltype(field)>>(v);
            return true;
        };
    };
    const std::pair<const char*, std::function<bool(const Json&, JsonReadContext&)>> fields[] = {
        {"jsonDepth", whole(limits.jsonDepth)},
        {"objectDepth", whole(limits.objectDepth)},
        {"templateObjects", whole(limits.templateObjects)},
        {"jsonFileBytes", whole(limits.jsonFileBytes)},
        {"textFileBytes", whole(limits.textFileBytes)},
        {"imageFileBytes", whole(limits.imageFileBytes)},
        {"scriptFileBytes", whole(limits.scriptFileBytes)},
        {"audioFileBytes", whole(limits.audioFileBytes)},
        {"imagePixels", whole(limits.imagePixels)},
        {"excerptLength", whole(limits.excerptLength)},
    };
    bool ok = true;
    for (auto m = it->begin(); m != it->end(); ++m) {
        JsonReadContext::Scope member(ctx, m.key());
        bool known = false;
        for (const auto& [name, read] : fields)
            if (m.key() == name) {
                known = true;
                // The read comes before `&& ok`, so an earlier failure doesn't stop later limits
                // from being read and set.
                ok = read(m.value(), ctx) && ok;
            }
        if (!known) {
            ctx.Error("unknown limit \"" + m.key() + "\"");
            ok = false;
        }
    }
    return ok;
}

}  // namespace

void ProjectSettings::Reset() {
    CurrentLists() = BuiltIn();
    ContentLimits::Reset();
}

bool ProjectSettings::Load(const std::string& path) {
    // Comes first so that each early return below leaves the built-in lists and default limits,
    // not those of an earlier load.
    Reset();
    std::string text, reason;
    if (!ReadWholeFile(path, text, reason, FileKind::Json)) {
        Log::Error(path + ": cannot read the project settings (" + reason + "); using the built-in lists");
        return false;
    }
    JsonReadContext ctx(path);
    Json root = ParseJsonText(text, ctx);
    if (!ctx.ok()) return false;
    if (!root.is_object()) {
        ctx.Error(std::string("expected an object, found ") + JsonKindName(root));
        return false;
    }
    Lists l = BuiltIn();
    // All three are read, so each list reports its own errors.
    const bool sortingOk = ReadNames(root, "sortingLayers", l.sorting, ctx);
    const bool tagsOk = ReadNames(root, "tags", l.tags, ctx);
    const bool layersOk = ReadNames(root, "layers", l.layers, ctx);
    const bool limitsOk = ReadLimits(root, ctx);
    bool ok = sortingOk && tagsOk && layersOk && limitsOk;
    if (l.layers.size() > 32) {
        JsonReadContext::Scope at(ctx, std::string("layers"));
        ctx.Error("at most 32 layers, found " + std::to_string(l.layers.size()));
        // Layers past index 31 are dropped and the rest keep their indices: of 33 names only the
        // last goes.
        l.layers.resize(32);
        ok = false;
    }
    std::vector<std::string> unique;
    for (std::size_t i = 0; i < l.sorting.size(); ++i) {
        // The first mention keeps its place: {"A", "B", "A"} becomes {"A", "B"}, then
        // EnsureDefault puts "Default" in front.
        if (std::find(unique.begin(), unique.end(), l.sorting[i]) != unique.end()) {
            JsonReadContext::Scope at(ctx, std::string("sortingLayers"));
            JsonReadContext::Scope item(ctx, i);
            ctx.Error("sorting layer \"" + l.sorting[i] + "\" is listed twice");
            ok = false;
            continue;
        }
        unique.push_back(l.sorting[i]);
    }
    l.sorting = std::move(unique);
    EnsureDefault(l.sorting);
    CurrentLists() = std::move(l);
    return ok;
}

// These references are to the live lists, so a later Load or Reset changes what they show.
const std::vector<std::string>& ProjectSettings::sortingLayers() { return CurrentLists().sorting; }
const std::vector<std::string>& ProjectSettings::tags() { return CurrentLists().tags; }
const std::vector<std::string>& ProjectSettings::layers() { return CurrentLists().layers; }

// Lasts until the next Load or Reset, which replaces it.
void ProjectSettings::SetSortingLayers(std::vector<std::string> names) {
    EnsureDefault(names);
    CurrentLists().sorting = std::move(names);
}

bool ProjectSettings::HasTag(const std::string& tag) {
    auto& t = CurrentLists().tags;
    return std::find(t.begin(), t.end(), tag) != t.end();
}

int ProjectSettings::NameToLayer(const std::string& name) {
    // Without this, an empty name would match an unnamed slot, index 3 in the built-in list. For a
    // name listed twice, the lower index is returned.
    if (name.empty()) return -1;
    auto& l = CurrentLists().layers;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

std::string ProjectSettings::LayerToName(int layer) {
    auto& l = CurrentLists().layers;
    // An index out of range gives the same empty string as an unnamed layer: with the built-in
    // list, 3, 6 and -1 all do.
    return layer >= 0 && layer < static_cast<int>(l.size()) ? l[layer] : std::string();
}

}  // namespace engine
