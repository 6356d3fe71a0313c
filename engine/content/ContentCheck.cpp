/*
 * Loads content under an assets folder and turns what goes wrong into one sorted list of findings.
 * CheckContent points Resources at the folder and runs the registered checks in order, each under
 * its own error collector. The built-in checks share state: the resource and scene checks build
 * content under a switched-off staging object and note the fonts its texts use in a static map,
 * which the font check then tests and empties, so it has to run after both. The other functions
 * classify JSON files, name the kind of a finding, and order and export findings.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "engine/content/ContentErrors.h"
#include "engine/fsm/Graph.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/Resources.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TemplateInstantiate.h"
#include "engine/scene/TemplateTreeBuilder.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The fonts the built content draws with: name -> the first file and object that uses it.
struct FontUse {
    std::string file, object;
};
std::map<std::string, FontUse>& FontUses() {
    static std::map<std::string, FontUse> uses;
    return uses;
}

// Walks the tree with an explicit stack instead of recursion, so a deep tree can't exhaust the
// call stack; `under` itself is looked at too. emplace leaves an existing entry alone, so a font
// keeps the first file and object noted for it and later uses change nothing.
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
    // An entry that is already there stays, so this adds the default font only when no text asked
    // for it by name. The empty file and object select the fallback place and wording below.
    FontUses().emplace("default", FontUse{});
    for (const auto& [name, use] : FontUses()) {
        ++report.filesChecked;
        std::string problem = Font::Problem(name.empty() ? std::string("default") : name);
        if (problem.empty()) continue;
        std::string user = use.object.empty() ? std::string("text without a font of its own") : use.object;
        ReportContentError(use.file.empty() ? Resources::ResourcesFolder() + "/Fonts" : use.file, "",
                           "font \"" + name + "\" (used by " + user + "): " + problem);
    }
    // The map is static: without this, the next run would also test the fonts of the content
    // checked before.
    FontUses().clear();
}

enum class JsonKind { Unknown, Invalid, DataAsset, Atlas, Template };

// Which engine format a JSON resource is, from its top level (docs/assets.md): data assets
// say their "type", atlases name a "sheet" and "sprites", templates are an object entry.
// Other shapes (tables, FSM graphs, ...) belong to other checks.
JsonKind ClassifyJson(const Json& root) {
    if (!root.is_object()) return JsonKind::Unknown;
    if (root.contains("type")) return JsonKind::DataAsset;
    if (root.contains("sheet") || root.contains("sprites")) return JsonKind::Atlas;
    for (const char* key : {"components", "children", "transform", "rectTransform", "template"})
        if (root.contains(key)) return JsonKind::Template;
    return JsonKind::Unknown;
}

// A file that can't be read as JSON is reported here, so for Invalid the caller only counts it and
// doesn't load it.
JsonKind Classify(const std::string& file) {
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    Json root;
    if (!ReadJsonFile(root, ctx)) {
        ReportContentErrors(ctx);
        return JsonKind::Invalid;
    }
    return ClassifyJson(root);
}

void CheckResources(const std::string&, ContentReport& report) {
    fs::path folder = Resources::ResourcesFolder();
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the first user noted for a font the same from
    // run to run.
    std::sort(files.begin(), files.end());

    ContentStaging staging;
    for (const fs::path& p : files) {
        std::string file = p.string();
        fs::path rel = fs::relative(p, folder, ec);
        std::string ext = p.extension().string();
        // Tested before the extension, since "hero.sprite.json" also has the extension ".json" and
        // would go on to be classified. Cutting the tail and adding ".png" gives "hero.png", which
        // must exist beside it.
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
                    if (GameObject* copy = Instantiate(*tpl, &staging.transform())) NoteFonts(copy->transform(), file);
                }
                break;
            case JsonKind::Unknown: break;
        }
    }
}

void CheckScenes(const std::string&, ContentReport& report) {
    ContentStaging staging;
    for (const std::string& name : SceneLoader::SceneNames()) {
        ++report.filesChecked;
        SceneLoader::BuildFile(SceneLoader::SceneFile(name), &staging.transform(), false);
        NoteFonts(staging.transform(), SceneLoader::SceneFile(name));
        // Emptied after each scene, so that the next walk by NoteFonts, which starts at the
        // staging object, meets only its own scene.
        staging.Clear();
    }
}

// Resource paths of the JSON files of a kind, sorted.
std::vector<std::string> PathsOfKind(JsonKind kind) {
    fs::path folder = Resources::ResourcesFolder();
    std::error_code ec;
    std::vector<std::string> out;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json" || EndsWith(it->path().string(), ".sprite.json"))
            continue;
        JsonReadContext quiet(it->path().string());
        quiet.SetQuiet(true);
        Json root;
        if (!ReadJsonFile(root, quiet) || ClassifyJson(root) != kind) continue;
        out.push_back(fs::relative(it->path(), folder, ec).replace_extension().generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Numbers inside a text compare by value, so "/2/ID" comes before "/10/ID".
bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Without leading zeros, the longer run is the larger number.
            std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal values, such as "07" and "7", are stepped over whole, and what follows them
            // decides.
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // At least one text has run out here: the one with nothing left comes first, so "a" sorts
    // before "a/b". Two texts that end together count as equal.
    return a.size() - i < b.size() - j;
}

}  // namespace

ContentStaging::ContentStaging(const std::string& name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    go.SetHidden(true);
    m_Object = WeakRef<GameObject>(&go);
}

ContentStaging::~ContentStaging() {
    if (m_Object) DestroyImmediate(m_Object.Get());
}

Transform& ContentStaging::transform() const { return m_Object->transform(); }

// Takes the first child each time because indices shift as children go. The loop relies on
// DestroyImmediate removing the child from its parent at once; a deferred destroy would leave the
// count above zero.
void ContentStaging::Clear() const {
    while (transform().childCount() > 0) DestroyImmediate(&transform().GetChild(0)->gameObject());
}

// True means that the file has an "objects" array, not that its entries are free of errors:
// whatever ctx gathers during the build is dropped with it.
bool BuildSceneQuietly(const std::string& file, Transform& holder) {
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    Json root;
    if (!ReadJsonFile(root, ctx) || !root.is_object() || !root.contains("objects") || !root["objects"].is_array())
        return false;
    TemplateTreeBuilder builder(ctx);
    {
        JsonReadContext::Scope at(ctx, "objects");
        for (std::size_t i = 0; i < root["objects"].size(); ++i) {
            JsonReadContext::Scope item(ctx, i);
            builder.Build(root["objects"][i], &holder, "");
        }
    }
    builder.Finish(false);
    return true;
}

std::vector<std::string> TemplatePaths() { return PathsOfKind(JsonKind::Template); }

std::string KindOfMessage(const std::string& message) {
    // First match wins: the more particular texts come before the general ones.
    static const std::pair<const char*, const char*> rules[] = {
        {"invalid JSON", "bad-json"},
        {"too deeply nested", "limit"},
        {"expands to more than", "limit"},
        {"above the limit", "limit"},
        {"font \"", "font"},
        {"unknown action class", "unknown-action"},
        {"unknown parameter", "unknown-parameter"},
        {"unknown variable", "unknown-variable"},
        {"unknown global variable", "unknown-variable"},
        {"has no variable", "unknown-variable"},
        {"unknown event target", "wrong-type"},
        {"unknown event", "unknown-event"},
        {"unknown start state", "unknown-state"},
        {"unknown state", "unknown-state"},
        {"can't be reached", "unreachable-state"},
        {"unknown component type", "unknown-type"},
        {"unknown data asset type", "unknown-type"},
        {"unknown field", "unknown-field"},
        {"unknown member", "unknown-field"},
        {"unexpected member", "unknown-field"},
        {"missing field", "missing-field"},
        {"no object \"", "unknown-object"},
        {"no child \"", "unknown-object"},
        {"resource \"", "missing-resource"},
        {"no object template", "missing-resource"},
        {"not found", "missing-resource"},
        {"no such file", "missing-resource"},
        {"this parameter takes", "wrong-type"},
        {"expected ", "wrong-type"},
        {"key already used", "duplicate-key"},
        {"a second row", "duplicate-key"},
        {"twice", "duplicate-key"},
    };
    // A case-sensitive search anywhere in the message. "unknown event target" also contains
    // "unknown event", so with those two rules swapped it would come out as unknown-event and not
    // wrong-type. A new rule has to stand before any rule whose text is part of its own.
    for (const auto& [text, kind] : rules)
        if (message.find(text) != std::string::npos) return kind;
    return "content";
}

// Kinds are filled in first because the sort uses them as its last key, and the sort comes before
// unique because unique drops only neighbours.
void TidyFindings(std::vector<ContentError>& findings) {
    for (ContentError& e : findings)
        if (e.kind.empty()) e.kind = KindOfMessage(e.message);
    auto less = [](const ContentError& a, const ContentError& b) {
        if (a.file != b.file) return NaturalLess(a.file, b.file);
        if (a.path != b.path) return NaturalLess(a.path, b.path);
        if (a.message != b.message) return a.message < b.message;
        return a.kind < b.kind;
    };
    std::stable_sort(findings.begin(), findings.end(), less);
    // One finding per file, place and message: two checks that see the same fault say it once.
    auto same = [](const ContentError& a, const ContentError& b) {
        // The kind isn't compared: of two findings that differ only in kind, the first in sort
        // order stays, so "font" wins over "wrong-type".
        return a.file == b.file && a.path == b.path && a.message == b.message;
    };
    findings.erase(std::unique(findings.begin(), findings.end(), same), findings.end());
}

// Leaves the findings as they are: a missing kind is worked out for the output alone.
Json FindingsJson(const std::vector<ContentError>& findings) {
    Json out = Json::array();
    for (const ContentError& e : findings)
        out.push_back({{"file", e.file},
                       {"location", e.path},
                       {"message", e.message},
                       {"kind", e.kind.empty() ? KindOfMessage(e.message) : e.kind}});
    return out;
}

// The order matters: "fonts" tests what the two checks before it noted. The list is made on the
// first call, so even a Register call during static initialization finds the built-in checks in
// place.
std::vector<ContentCheck::Entry>& ContentCheck::Entries() {
    static std::vector<Entry> entries = {{"resources", CheckResources}, {"scenes", CheckScenes}, {"fonts", CheckFonts}};
    return entries;
}

void ContentCheck::Register(const std::string& name, Check check) {
    for (Entry& e : Entries())
        if (e.name == name) {
            // Replacing in place keeps the position: a new "scenes" check still runs before
            // "fonts".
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
    fsm::ClearGraphCache();
    std::size_t before = report.errors.size();
    // A check may register another one: walk a copy.
    std::vector<ContentCheck::Entry> checks = ContentCheck::Entries();
    for (const ContentCheck::Entry& e : checks) {
        // One collector for each check, declared outside the try, so that what was reported before
        // a throw is still gathered.
        ContentErrorCollector collector;
        // Broken content must not stop the check: what a check trips over is one more finding.
        try {
            e.check(assetsDir, report);
        } catch (const std::exception& ex) {
            report.errors.push_back({assetsDir, "", "the " + e.name + " check stopped: " + ex.what(), "check-failed"});
        }
        report.errors.insert(report.errors.end(), collector.errors().begin(), collector.errors().end());
    }
    // Back to the caller's root; the caches are emptied too, or content read from assetsDir could
    // be served afterwards.
    Resources::SetRoot(previousRoot);
    Resources::UnloadAll();
    fsm::ClearGraphCache();
    // Errors the caller already had in the report stay first and untouched; only the new ones are
    // tidied. With 3 old errors and 4 new ones, one of them a repeat, the list is cut back to 3
    // and 3 are added, 6 in all, and the result is false. With no new ones the result is true,
    // even though the report still holds 3.
    std::vector<ContentError> found(report.errors.begin() + static_cast<std::ptrdiff_t>(before), report.errors.end());
    report.errors.resize(before);
    TidyFindings(found);
    report.errors.insert(report.errors.end(), found.begin(), found.end());
    return report.errors.size() == before;
}

}  // namespace engine
