/*
 * Turns scene names into files and scene files into live objects. Install hands Build and
 * SceneExists to SceneManager, which calls them when a load is asked for and applied. Build checks
 * the target scene and the file, then BuildFile parses it and passes each entry of "objects" to
 * one TemplateTreeBuilder. Errors gather in a single JsonReadContext and are reported before
 * anything is switched on.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/ContentErrors.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateTreeBuilder.h"

namespace engine {
namespace {

std::string ScenesFolder() {
    const std::string& root = Resources::Root();
    // Without a root, the folder is relative to the working directory.
    return root.empty() ? std::string("Scenes") : root + "/Scenes";
}

}  // namespace

void SceneLoader::Install() {
    SceneManager::SetBuilder([](const std::string& name, Scene& into) { return Build(name, into); });
    SceneManager::SetExistsQuery([](const std::string& name) { return SceneExists(name); });
}

std::string SceneLoader::SceneFile(const std::string& name) {
    std::string clean;
    // A name that tidies to nothing is refused too, or it would name the file ".json".
    if (!Resources::NormalizePath(name, clean) || clean.empty()) return {};
    return ScenesFolder() + "/" + clean + ".json";
}

bool SceneLoader::SceneExists(const std::string& name) {
    std::string file = SceneFile(name);
    std::error_code ec;
    // The error_code overload makes a failed file query answer false instead of throwing.
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::vector<std::string> SceneLoader::SceneNames() {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::path folder = ScenesFolder();
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path rel = std::filesystem::relative(it->path(), folder, ec);
        // "Levels/Level2.json" becomes "Levels/Level2", the form SceneFile accepts.
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SceneLoader::Build(const std::string& name, Scene& into) {
    // BuildFile takes no scene: with a null parent the roots go to the active scene, so any other
    // target would stay empty.
    if (&into != &World::Get().ActiveScene()) {
        Log::Error("scene \"" + name + "\" must be built into the active scene");
        return false;
    }
    if (!SceneExists(name)) {
        Log::Error("scene \"" + name + "\": no file " + (SceneFile(name).empty() ? name : SceneFile(name)));
        return false;
    }
    // A file that exists but can't be parsed still counts as built: the error is reported and the
    // scene stays empty.
    BuildFile(SceneFile(name), nullptr, true);
    return true;  // content errors are reported; what could be built is there
}

bool SceneLoader::BuildFile(const std::string& file, Transform* parent, bool activate) {
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    Json root;
    if (!ReadJsonFile(root, ctx)) {
        ReportContentErrors(ctx);
        return false;
    }
    // The context's object resolver calls into this builder, so the builder must live until Finish
    // has run the fixups.
    TemplateTreeBuilder builder(ctx);
    if (!root.is_object()) {
        ctx.Error(std::string("a scene is a JSON object {\"objects\": [...]}, found ") + JsonKindName(root));
    } else {
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "objects") {
                JsonReadContext::Scope at(ctx, it.key());
                ctx.Error("unknown member \"" + it.key() + "\" of a scene");
            }
        auto objects = root.find("objects");
        if (objects != root.end()) {
            JsonReadContext::Scope at(ctx, "objects");
            if (!objects->is_array()) {
                ctx.Error(std::string("expected an array of objects, found ") + JsonKindName(*objects));
            } else {
                for (std::size_t i = 0; i < objects->size(); ++i) {
                    // Puts the entry's index into the error path. An unusable entry is reported
                    // and the next ones are still built.
                    JsonReadContext::Scope atItem(ctx, i);
                    builder.Build((*objects)[i], parent, "");
                }
            }
        }
    }
    // References can point at objects later in the file, so they are resolved only after the loop.
    // Activation waits for the report.
    builder.Finish(false);
    ReportContentErrors(ctx);
    if (activate) builder.Activate();
    return true;
}

}  // namespace engine
