/*
 * Turns a parsed JSON object into an instance of a registered data asset class. Read checks the
 * root and its "type" member, looks the class up by that name and passes the other fields to the
 * reader stored by Register. Bad input is reported to the JsonReadContext and answered with null,
 * so a class has to be registered before its files are read.
 */
#include "engine/resource/DataAsset.h"

#include <algorithm>

#include "engine/content/ContentErrors.h"

namespace engine {

DataAssetRegistry& DataAssetRegistry::Get() {
    static auto& registry = *new DataAssetRegistry();  // never freed (static teardown)
    return registry;
}

std::vector<std::string> DataAssetRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, e] : m_Entries) out.push_back(n);
    // The hash map has no fixed order; sorting gives callers a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

std::shared_ptr<DataAsset> DataAssetRegistry::Read(const Json& root, const std::string& assetName,
                                                   JsonReadContext& ctx) const {
    if (!root.is_object()) {
        ctx.Error(std::string("a data asset is a JSON object {\"type\": ..., fields}, found ") + JsonKindName(root));
        return nullptr;
    }
    auto type = root.find("type");
    if (type == root.end() || !type->is_string()) {
        ctx.Error("a data asset needs a \"type\" member naming its class");
        return nullptr;
    }
    const Entry* entry = Find(type->get<std::string>());
    if (!entry) {
        JsonReadContext::Scope at(ctx, "type");
        ctx.Error("unknown data asset type \"" + type->get<std::string>() + "\"");
        return nullptr;
    }
    // Works on a copy because root is const. "type" is taken out since it picks the class and
    // would otherwise reach the field reader as one more member.
    Json fields = root;
    fields.erase("type");
    std::shared_ptr<DataAsset> asset = entry->read(fields, ctx);
    asset->m_Name = assetName;
    asset->m_TypeName = entry->name;
    return asset;
}

void ReportWrongDataAssetType(const std::string& path, const std::string& found, const std::string& wanted) {
    // Empty when no file exists for the path; the error then carries the resource path instead.
    std::string file = Resources::FindFile<DataAsset>(path);
    ReportContentError(file.empty() ? path : file, "/type",
                       "the data asset \"" + path + "\" is a " + found + ", not a " + wanted);
}

}  // namespace engine
