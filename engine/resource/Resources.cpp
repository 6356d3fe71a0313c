/*
 * Finds, loads and caches resources by type and normalized path, with the shared state in one
 * ResourceState. LoadErased answers from the cache if it can, otherwise runs the type's loader on
 * the file found, or its sub-loader when there is no file. Loaded values are also indexed by
 * address so that PathOf can name them. Forget drops entries touched by changed files and can hand
 * them over in a Forgotten, which Restore puts back. The state has no lock, so it must be used
 * from one thread at a time.
 */
#include "engine/resource/Resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/resource/SpriteAtlas.h"

namespace engine {
namespace {

struct CacheEntry {
    std::shared_ptr<const void> value;  // null: the file was damaged (reported once)
};

struct ResourceState {
    std::string root;
    std::map<std::pair<std::type_index, std::string>, CacheEntry> cache;
    // Keyed by raw address without owning the object: an entry must go when the cache drops its
    // value, since a later object could get the same address.
    std::unordered_map<const void*, std::string> paths;
    std::set<std::pair<std::type_index, std::string>> loading;  // guards resources that name themselves
};

ResourceState& ResourceStore() {
    static auto& state = *new ResourceState();  // never freed (static teardown)
    return state;
}

}  // namespace

void Resources::SetRoot(std::string assetsDir) {
    while (assetsDir.size() > 1 && assetsDir.back() == '/') assetsDir.pop_back();
    // Cached values came from the old root. Trailing slashes are cut first so that "assets/" and
    // "assets" count as the same root and keep the cache.
    if (ResourceStore().root != assetsDir) UnloadAll();
    ResourceStore().root = std::move(assetsDir);
}

const std::string& Resources::Root() { return ResourceStore().root; }

std::string Resources::ResourcesFolder() {
    const std::string& root = ResourceStore().root;
    return root.empty() ? std::string("Resources") : root + "/Resources";
}

// Brings spellings of a path to one cache key: "Items//./Key" and "Items\Key" both become
// "Items/Key". A ".." part fails even where it would stay inside, as in "a/../b". Inputs such as
// "" or "/" succeed with an empty result, which FindFile and LoadErased check for themselves.
bool Resources::NormalizePath(const std::string& path, std::string& out) {
    out.clear();
    std::string part;
    auto flush = [&]() {
        if (part.empty() || part == ".") {
            part.clear();
            return true;
        }
        if (part == "..") return false;
        if (!out.empty()) out += '/';
        out += part;
        part.clear();
        return true;
    };
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    // The last part has no separator after it, so it is still waiting in part.
    return flush();
}

std::string Resources::FindFile(std::type_index type, const std::string& path) {
    const ResourceLoaders::Entry* entry = ResourceLoaders::Get().Find(type);
    std::string clean;
    if (!entry || !NormalizePath(path, clean) || clean.empty()) return {};
    std::string base = ResourcesFolder() + "/" + clean;
    std::error_code ec;
    // The order of the extensions decides: if several files share the base name, the first match
    // wins.
    for (const std::string& ext : entry->extensions) {
        std::string file = base + ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

// True for damaged entries too, as these are cached with a null value; missing resources are not
// cached and answer false.
bool Resources::WasLoadedAs(std::type_index type, const std::string& path) {
    std::string clean;
    return NormalizePath(path, clean) && ResourceStore().cache.count({type, clean}) > 0;
}

std::string Resources::PathOf(const void* resource) {
    auto& paths = ResourceStore().paths;
    auto it = paths.find(resource);
    return it == paths.end() ? std::string() : it->second;
}

void Resources::UnloadAll() {
    ResourceStore().cache.clear();
    ResourceStore().paths.clear();
}

std::string Resources::PathOfFile(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Resolves links and dots on both sides so that the relative path compares like with like. The
    // weak form also accepts a file that no longer exists, such as one just deleted.
    const fs::path folder = fs::weakly_canonical(ResourcesFolder(), ec);
    if (ec) return {};
    fs::path rel = fs::weakly_canonical(file, ec);
    if (ec) return {};
    rel = rel.lexically_relative(folder);
    // A leading ".." means the file lies outside the Resources folder.
    if (rel.empty() || *rel.begin() == "..") return {};
    rel.replace_extension();
    if (rel.extension() == ".sprite") rel.replace_extension();  // "key.sprite.json" beside "key.png"
    std::string clean;
    return NormalizePath(rel.generic_string(), clean) ? clean : std::string();
}

// Drops the cached entries that the files may affect and answers their paths, sorted and without
// duplicates. With taken given, the old values stay alive there and can be put back by Restore.
std::vector<std::string> Resources::Forget(const std::vector<std::string>& files, Forgotten* taken) {
    std::set<std::string> paths;
    bool image = false;
    for (const std::string& file : files) {
        std::string path = PathOfFile(file);
        if (path.empty()) continue;
        paths.insert(path);
        std::string ext = std::filesystem::path(file).extension().string();
        if (ext == ".png" || ext == ".PNG") image = true;
    }
    // A changed "Atlas" covers "Atlas", "Atlas#key" and "Atlas/key" but not "Atlas2", because a
    // separator must follow the prefix.
    auto under = [&paths](const std::string& key) {
        for (const std::string& p : paths) {
            if (key == p) return true;
            if (key.size() > p.size() && key.compare(0, p.size(), p) == 0 && (key[p.size()] == '#' || key[p.size()] == '/'))
                return true;
        }
        return false;
    };
    const std::type_index atlasType(typeid(SpriteAtlas));
    ResourceState& st = ResourceStore();
    std::set<std::string> dropped;
    // Clears the address index and copies the entry out before erasing it, as the erase may free
    // the value. Returns the next iterator so the loops can go on.
    auto drop = [&](auto it) {
        if (it->second.value) st.paths.erase(it->second.value.get());
        if (taken) taken->entries.emplace_back(it->first, it->second.value);
        dropped.insert(it->first.second);
        return st.cache.erase(it);
    };
    for (auto it = st.cache.begin(); it != st.cache.end();) {
        const std::string& key = it->first.second;
        // The file list doesn't tell which atlas uses an image, so one changed PNG drops all
        // atlases and all '#' paths.
        bool atlasPart = it->first.first == atlasType || key.find('#') != std::string::npos;
        it = under(key) || (image && atlasPart) ? drop(it) : std::next(it);
    }
    // Atlas sprites named "Atlas/key" are cached as sprites: drop those of every dropped atlas.
    if (image) {
        for (auto it = st.cache.begin(); it != st.cache.end();) {
            const std::string& key = it->first.second;
            auto slash = key.rfind('/');
            // "UI/Icons/key" is cut to "UI/Icons" and goes if that path was dropped above.
            it = slash != std::string::npos && dropped.count(key.substr(0, slash)) ? drop(it) : std::next(it);
        }
    }
    return {dropped.begin(), dropped.end()};
}

// Puts the taken entries back over whatever was loaded since, removing the newer value's address
// from the index first. A null value comes back as a damaged entry.
void Resources::Restore(const Forgotten& taken) {
    ResourceState& st = ResourceStore();
    for (const auto& [key, value] : taken.entries) {
        auto it = st.cache.find(key);
        if (it != st.cache.end() && it->second.value) st.paths.erase(it->second.value.get());
        st.cache[key] = CacheEntry{value};
        if (value) st.paths[value.get()] = key.second;
    }
}

// Missing is not cached, so a file added later is found by the next call. A loader's null is
// cached as Damaged and keeps being answered, without another read, until the entry is dropped or
// replaced.
std::shared_ptr<const void> Resources::LoadErased(std::type_index type, const std::string& path, ResourceStatus* status) {
    auto answer = [status](ResourceStatus s, std::shared_ptr<const void> v) {
        if (status) *status = s;
        return v;
    };
    const ResourceLoaders::Entry* entry = ResourceLoaders::Get().Find(type);
    if (!entry) {
        Log::Error(std::string("no loader is registered for the resource type of \"") + path + "\" (" + type.name() + ")");
        return answer(ResourceStatus::Missing, nullptr);
    }
    std::string clean;
    if (!NormalizePath(path, clean)) {
        Log::Error("resource path \"" + path + "\" leaves the Resources folder");
        return answer(ResourceStatus::Missing, nullptr);
    }
    if (clean.empty()) return answer(ResourceStatus::Missing, nullptr);

    ResourceState& st = ResourceStore();
    auto key = std::make_pair(type, clean);
    if (auto it = st.cache.find(key); it != st.cache.end())
        return answer(it->second.value ? ResourceStatus::Loaded : ResourceStatus::Damaged, it->second.value);

    // A part of another resource: "Atlas#sprite" always, "Atlas/sprite" when no file has the path.
    bool part = clean.find('#') != std::string::npos;
    std::string file = part ? std::string() : FindFile(type, clean);
    if (file.empty()) {
        std::shared_ptr<const void> found = entry->subLoad ? entry->subLoad(clean) : nullptr;
        if (!found) {
            Log::Verbose("no " + entry->typeName + " resource \"" + clean + "\" under " + ResourcesFolder());
            return answer(ResourceStatus::Missing, nullptr);
        }
        ResourceStore().cache[key] = CacheEntry{found};
        // emplace keeps the first path of an address: if "Atlas#key" and "Atlas/key" yield the
        // same object, PathOf answers the one loaded first.
        ResourceStore().paths.emplace(found.get(), clean);
        return answer(ResourceStatus::Loaded, found);
    }
    // A key is in loading while its loader runs, so finding it here means the load came back to
    // its own resource, directly or through others, and would recurse without end. This answer
    // isn't cached; the outer call stores the final result.
    if (st.loading.count(key)) {
        ReportContentError(file, "", "the " + entry->typeName + " \"" + clean + "\" refers to itself");
        return answer(ResourceStatus::Damaged, nullptr);
    }
    st.loading.insert(key);
    std::shared_ptr<const void> value = entry->load(ResourceFile{clean, file});
    ResourceStore().loading.erase(key);
    // The loader may have loaded other resources: look the cache up afresh.
    ResourceStore().cache[key] = CacheEntry{value};
    if (value) ResourceStore().paths.emplace(value.get(), clean);
    return answer(value ? ResourceStatus::Loaded : ResourceStatus::Damaged, value);
}

}  // namespace engine
