#pragma once
// How each resource type is read from its file. Engine parts register a loader for their own
// types (audio clips, animator controllers, ...) with the file extensions to try, in order.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct ResourceFile {
    std::string path;  // resource path, "Configs/LevelCfg"
    std::string file;  // the file found for it, "<assets>/Resources/Configs/LevelCfg.json"
};

// A resource's own name: the last part of its path ("Configs/LevelCfg" -> "LevelCfg").
std::string ResourceName(const std::string& path);

class ResourceLoaders {
public:
    // A loader answers the resource, or null after reporting why the file is unusable
    // (ReportContentError with the file name).
    using ErasedLoad = std::function<std::shared_ptr<const void>(const ResourceFile&)>;
    // Resolves a path that names a part of another resource ("Atlas#sprite"); null when absent.
    using ErasedSubLoad = std::function<std::shared_ptr<const void>(const std::string& path)>;

    struct Entry {
        std::string typeName;
        std::vector<std::string> extensions;  // ".json", ".png", ...
        ErasedLoad load;
        ErasedSubLoad subLoad;  // optional: for paths holding '#'
    };

    static ResourceLoaders& Get();

    template <class T>
    void Register(std::string typeName, std::vector<std::string> extensions,
                  std::function<std::shared_ptr<const T>(const ResourceFile&)> load) {
        Entry e;
        e.typeName = std::move(typeName);
        e.extensions = std::move(extensions);
        e.load = [load = std::move(load)](const ResourceFile& f) -> std::shared_ptr<const void> { return load(f); };
        m_Entries[std::type_index(typeid(T))] = std::move(e);
    }

    template <class T>
    void SetSubLoader(std::function<std::shared_ptr<const T>(const std::string& path)> sub) {
        auto it = m_Entries.find(std::type_index(typeid(T)));
        if (it == m_Entries.end()) return;
        it->second.subLoad = [sub = std::move(sub)](const std::string& p) -> std::shared_ptr<const void> { return sub(p); };
    }

    const Entry* Find(std::type_index type) const {
        auto it = m_Entries.find(type);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    template <class T>
    const Entry* Find() const {
        return Find(std::type_index(typeid(T)));
    }

private:
    ResourceLoaders() = default;
    std::unordered_map<std::type_index, Entry> m_Entries;
};

}  // namespace engine
