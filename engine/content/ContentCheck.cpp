#include "engine/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/content/ContentErrors.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An object switched off for the checks to build into: nothing built under it wakes up.
struct Staging {
    WeakRef<GameObject> object;
    Staging() {
        GameObject& go = GameObject::Create("content check");
        go.SetActive(false);
        go.SetHidden(true);
        object = WeakRef<GameObject>(&go);
    }
    ~Staging() { DestroyImmediate(object.Get()); }
    Transform* transform() const { return &object->transform(); }
};

// The fonts the built content draws with: name -> the first file and object that uses it.
struct FontUse {
    std::string file, object;
};
std::map<std::string, FontUse>& FontUses() {
    static std::map<std::string, FontUse> uses;
    return uses;
}

void NoteFonts(const Transform& under, const std::string& file) {
    std::vector<const Transform*> open{&under};
    while (!open.empty()) {
        const Transform* t = open.back();
        open.pop_back();
        GameObject& go = t->gameObject();
        for (Text* text : go.GetComponents<Text>()) FontUses().emplace(text->font(), FontUse{file, go.Path()});
        for (TextMesh* mesh : go.GetComponents<TextMesh>()) FontUses().emplace(mesh->font(), FontUse{file, go.Path()});
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
}

// What drawing the content's texts would report: a missing or damaged font (the default one
// included, which every text without a font of its own uses).
void CheckFonts(const std::string& assetsDir, ContentReport& report) {
    Font::SetFontFolder((fs::path(assetsDir) / "Resources" / "Fonts").string());
    FontUses().emplace("default", FontUse{});
    for (const auto& [name, use] : FontUses()) {
        ++report.filesChecked;
        std::string problem = Font::Problem(name.empty() ? std::string("default") : name);
        if (problem.empty()) continue;
        std::string user = use.object.empty() ? std::string("text without a font of its own") : use.object;
        ReportContentError(use.file.empty() ? Resources::ResourcesFolder() + "/Fonts" : use.file, "",
                           "font \"" + name + "\" (used by " + user + "): " + problem);
    }
    FontUses().clear();
}

enum class JsonKind { Unknown, Invalid, DataAsset, Atlas, Template };

// Which engine format a JSON resource is, from its top level (docs/assets.md): data assets
// say their "type", atlases name a "sheet" and "sprites", templates are an object entry.
// Other shapes (tables, FSM graphs, ...) belong to other checks.
JsonKind Classify(const std::string& file) {
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    Json root;
    if (!ReadJsonFile(root, ctx)) {
        ReportContentErrors(ctx);
        return JsonKind::Invalid;
    }
    if (!root.is_object()) return JsonKind::Unknown;
    if (root.contains("type")) return JsonKind::DataAsset;
    if (root.contains("sheet") || root.contains("sprites")) return JsonKind::Atlas;
    for (const char* key : {"components", "children", "transform", "rectTransform", "template"})
        if (root.contains(key)) return JsonKind::Template;
    return JsonKind::Unknown;
}

void CheckResources(const std::string&, ContentReport& report) {
    fs::path folder = Resources::ResourcesFolder();
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    std::sort(files.begin(), files.end());

    Staging staging;
    for (const fs::path& p : files) {
        std::string file = p.string();
        fs::path rel = fs::relative(p, folder, ec);
        std::string ext = p.extension().string();
        if (EndsWith(file, ".sprite.json")) {
            fs::path png = file.substr(0, file.size() - std::string(".sprite.json").size()) + ".png";
            if (!fs::is_regular_file(png, ec)) ReportContentError(file, "", "sprite settings without their PNG " + png.string());
            continue;
        }
        std::string path = rel.replace_extension().generic_string();
        if (ext == ".png") {
            ++report.filesChecked;
            Resources::Load<Sprite>(path);
            continue;
        }
        if (ext != ".json") continue;
        switch (Classify(file)) {
            case JsonKind::Invalid: ++report.filesChecked; break;
            case JsonKind::DataAsset: ++report.filesChecked; Resources::Load<DataAsset>(path); break;
            case JsonKind::Atlas: ++report.filesChecked; Resources::Load<SpriteAtlas>(path); break;
            case JsonKind::Template:
                ++report.filesChecked;
                if (auto tpl = Resources::Load<ObjectTemplate>(path)) {
                    if (GameObject* copy = Instantiate(*tpl, staging.transform())) NoteFonts(copy->transform(), file);
                }
                break;
            case JsonKind::Unknown: break;
        }
    }
}

void CheckScenes(const std::string&, ContentReport& report) {
    Staging staging;
    for (const std::string& name : SceneLoader::SceneNames()) {
        ++report.filesChecked;
        SceneLoader::BuildFile(SceneLoader::SceneFile(name), staging.transform(), false);
        NoteFonts(*staging.transform(), SceneLoader::SceneFile(name));
        while (staging.transform()->childCount() > 0) DestroyImmediate(&staging.transform()->GetChild(0)->gameObject());
    }
}

}  // namespace

std::vector<ContentCheck::Entry>& ContentCheck::Entries() {
    static std::vector<Entry> entries = {{"resources", CheckResources}, {"scenes", CheckScenes}, {"fonts", CheckFonts}};
    return entries;
}

void ContentCheck::Register(const std::string& name, Check check) {
    for (Entry& e : Entries())
        if (e.name == name) {
            e.check = std::move(check);
            return;
        }
    Entries().push_back({name, std::move(check)});
}

std::vector<std::string> ContentCheck::Names() {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.push_back(e.name);
    return out;
}

bool CheckContent(const std::string& assetsDir, ContentReport& report) {
    std::string previousRoot = Resources::Root();
    Resources::SetRoot(assetsDir);
    Resources::UnloadAll();  // every file is read afresh, so each error shows
    std::size_t before = report.errors.size();
    // A check may register another one: walk a copy.
    std::vector<ContentCheck::Entry> checks = ContentCheck::Entries();
    for (const ContentCheck::Entry& e : checks) {
        ContentErrorCollector collector;
        e.check(assetsDir, report);
        report.errors.insert(report.errors.end(), collector.errors().begin(), collector.errors().end());
    }
    Resources::SetRoot(previousRoot);
    Resources::UnloadAll();
    return report.errors.size() == before;
}

}  // namespace engine
