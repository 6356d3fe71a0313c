#pragma once
// Data assets: a JSON file {"type": "JVEngineConfig", ...fields} read through the reflection
// into the class registered under that type name. Classes derive from DataAsset, describe
// their fields and are registered by an explicit call at start-up:
//
//   struct LWConfig : engine::DataAsset {
//       int OpenMode = 0;
//       static void describe(engine::TypeBuilder<LWConfig>& b) { b.Field("OpenMode", &LWConfig::OpenMode); }
//   };
//   engine::DataAssetRegistry::Get().Register<LWConfig>("LWConfig");
//   auto config = engine::Resources::LoadDataAsset<LWConfig>("LWConfig");
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/Resources.h"

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& name() const { return m_Name; }          // file name without extension
    const std::string& typeName() const { return m_TypeName; }  // the registered type name

private:
    friend class DataAssetRegistry;
    std::string m_Name;
    std::string m_TypeName;
};

class DataAssetRegistry {
public:
    struct Entry {
        std::string name;
        const TypeInfo* info = nullptr;
        // Makes the asset and reads its fields (the "type" member already taken out).
        std::function<std::shared_ptr<DataAsset>(const Json& fields, JsonReadContext& ctx)> read;
    };

    static DataAssetRegistry& Get();

    template <class T>
        requires std::is_base_of_v<DataAsset, T> && Described<T>
    void Register(std::string name) {
        Entry e;
        e.name = name;
        e.info = &TypeOf<T>();
        e.read = [](const Json& fields, JsonReadContext& ctx) -> std::shared_ptr<DataAsset> {
            auto asset = std::make_shared<T>();
            ReadRecord(fields, *asset, ctx);
            return asset;
        };
        m_ByType[std::type_index(typeid(T))] = name;
        m_Entries[std::move(name)] = std::move(e);
    }

    const Entry* Find(const std::string& name) const {
        auto it = m_Entries.find(name);
        return it == m_Entries.end() ? nullptr : &it->second;
    }
    // The name T was registered under, or empty.
    std::string NameOf(std::type_index type) const {
        auto it = m_ByType.find(type);
        return it == m_ByType.end() ? std::string() : it->second;
    }
    std::vector<std::string> Names() const;

    // Reads a parsed data-asset file; errors go to ctx; null when no asset can be made.
    std::shared_ptr<DataAsset> Read(const Json& root, const std::string& assetName, JsonReadContext& ctx) const;

private:
    DataAssetRegistry() = default;
    std::unordered_map<std::string, Entry> m_Entries;
    std::unordered_map<std::type_index, std::string> m_ByType;
};

void ReportWrongDataAssetType(const std::string& path, const std::string& found, const std::string& wanted);

// Loads the data asset at `path` as a T; null when missing, damaged or of another type
// (the last is an error naming both types).
template <class T>
std::shared_ptr<const T> LoadDataAsset(const std::string& path) {
    std::shared_ptr<const DataAsset> any = Resources::Load<DataAsset>(path);
    if (!any) return nullptr;
    auto typed = std::dynamic_pointer_cast<const T>(any);
    if (!typed) {
        std::string want = DataAssetRegistry::Get().NameOf(std::type_index(typeid(T)));
        ReportWrongDataAssetType(path, any->typeName(), want.empty() ? std::string(typeid(T).name()) : want);
    }
    return typed;
}

template <class T>
std::shared_ptr<const T> Resources::LoadDataAsset(const std::string& path) {
    return engine::LoadDataAsset<T>(path);
}

}  // namespace engine
