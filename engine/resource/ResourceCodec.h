#pragma once
// Fields that hold a resource (a sprite, a template, an audio clip, ...) are written in JSON as
// its resource path and loaded when read:
//
//   std::shared_ptr<const engine::Sprite> m_Icon;   // "m_Icon": "Items/Key"
//
// A path that names no resource is a content error at the field; an empty string or null
// leaves the field empty.
#include <memory>
#include <string>

#include "engine/reflect/JsonCodec.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/Resources.h"

namespace engine {

template <class T>
struct JsonCodec<std::shared_ptr<const T>> {
    static const char* Name() { return "resource"; }
    static bool Read(const Json& j, std::shared_ptr<const T>& out, JsonReadContext& ctx) {
        if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
            out.reset();
            return true;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected a resource path, found ") + JsonKindName(j));
            return false;
        }
        const std::string& path = j.get_ref<const std::string&>();
        ResourceStatus status = ResourceStatus::Missing;
        if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_same_v<DataAsset, T>) {
            std::shared_ptr<const DataAsset> any = Resources::Load<DataAsset>(path, &status);
            out = std::dynamic_pointer_cast<const T>(any);
            if (any && !out) {
                ctx.Error("the data asset \"" + path + "\" is a " + any->typeName() + ", not the field's type");
                return false;
            }
        } else {
            out = Resources::Load<T>(path, &status);
        }
        if (status == ResourceStatus::Missing) {
            const ResourceLoaders::Entry* e = ResourceLoaders::Get().Find<T>();
            if constexpr (std::is_base_of_v<DataAsset, T>) e = ResourceLoaders::Get().Find<DataAsset>();
            ctx.Error("no " + (e ? e->typeName : std::string("such")) + " resource \"" + path + "\"");
            return false;
        }
        // A damaged file was reported with its own name; the field stays empty.
        return status == ResourceStatus::Loaded;
    }
    static void Write(const std::shared_ptr<const T>& v, Json& out) {
        std::string path = v ? Resources::PathOf(v.get()) : std::string();
        if (path.empty()) out = nullptr;
        else out = path;
    }
};

}  // namespace engine
