/*
 * Fetches the JSON text of a graph by resource path, from the source set with SetTextSource or
 * else from the engine's resources.
 */
#include "engine/fsm/GraphSource.h"

#include "engine/resource/Resources.h"
#include "engine/resource/TextAsset.h"

namespace engine::fsm {
namespace {

TextSource g_Source;

bool FromResources(const std::string& resourcePath, GraphText& out, std::string& error) {
    ResourceStatus status = ResourceStatus::Missing;
    auto text = Resources::Load<engine::TextAsset>(resourcePath, &status);
    if (!text) {
        error = status == ResourceStatus::Damaged ? "the file can't be read"
                                                  : "no file for it under " + Resources::ResourcesFolder();
        return false;
    }
    out.text = std::string(text->text());
    out.file = Resources::FindFile<engine::TextAsset>(resourcePath);
    // The name is used in messages, so the resource path stands in when no file is found.
    if (out.file.empty()) out.file = resourcePath;
    return true;
}

}  // namespace

void SetTextSource(TextSource source) { g_Source = std::move(source); }

bool LoadGraphText(const std::string& resourcePath, GraphText& out, std::string& error) {
    // A set source replaces the resources entirely: when it answers false, they aren't tried.
    if (g_Source) return g_Source(resourcePath, out, error);
    return FromResources(resourcePath, out, error);
}

}  // namespace engine::fsm
