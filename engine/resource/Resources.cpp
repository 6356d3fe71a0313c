#include "engine/resource/Resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct CacheEntry {
    std::shared_ptr<const void> value;  // null: the file was damaged (reported once)
};

struct ResourceState {
    std::string root;
    std::map<std::pair<std::type_index, std::string>, CacheEntry> cache;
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
    if (ResourceStore().root != assetsDir) UnloadAll();
    ResourceStore().root = std::move(assetsDir);
}

const std::string& Resources::Root() { return ResourceStore().root; }

std::string Resources::ResourcesFolder() {
    const std::string& root = ResourceStore().root;
    return root.empty() ? std::string("Resources") : root + "/Resources";
}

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
    return flush();
}

std::string Resources::FindFile(std::type_index type, const std::string& path) {
    const ResourceLoaders::Entry* entry = ResourceLoaders::Get().Find(type);
    std::string clean;
    if (!entry || !NormalizePath(path, clean) || clean.empty()) return {};
    std::string base = ResourcesFolder() + "/" + clean;
    std::error_code ec;
    for (const std::string& ext : entry->extensions) {
        std::string file = base + ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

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
        ResourceStore().paths.emplace(found.get(), clean);
        return answer(ResourceStatus::Loaded, found);
    }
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
