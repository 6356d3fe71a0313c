/*
 * Turns resource files into text assets, sprites, atlases, data assets and object templates, and
 * registers a loader for each type. A sprite comes from a PNG with an optional settings file
 * beside it, or by name out of an atlas, which is itself loaded through Resources. JSON types
 * share a wrapper that parses the file, runs the type's reader and reports the errors gathered in
 * the read context. Faults in optional settings are reported and replaced by defaults, while a
 * missing image or a wrong root makes the load answer null.
 */
#include "engine/resource/BuiltInLoaders.h"

#include <filesystem>

#include "engine/content/ContentErrors.h"
#include "engine/resource/DataAsset.h"
#include "engine/resource/JsonFile.h"
#include "engine/resource/ObjectTemplate.h"
#include "engine/resource/ResourceLoaders.h"
#include "engine/resource/Resources.h"
#include "engine/resource/SpriteAtlas.h"
#include "engine/resource/TextAsset.h"
#include "engine/render/TexturePages.h"

namespace engine {
namespace {

// The reason of a Texture::Load failure without the file name it starts with.
std::string TextureReason(const std::string& error, const std::string& file) {
    std::string prefix = file + ": ";
    // Searching backwards from position 0 tests the start of the text only; an error without the
    // prefix is passed on whole.
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

// Empty text means the setting was not given: `out` keeps what the caller put there, which is why
// callers pass in the texture's current filter. An unknown word also leaves `out` alone, but
// answers false.
bool ReadFilter(const std::string& text, TextureFilter& out, JsonReadContext& ctx) {
    if (text.empty()) return true;
    if (text == "nearest") out = TextureFilter::Nearest;
    else if (text == "linear") out = TextureFilter::Linear;
    else {
        JsonReadContext::Scope at(ctx, "filter");
        ctx.Error("expected \"nearest\" or \"linear\", found \"" + text + "\"");
        return false;
    }
    return true;
}

// An empty list stands for no border and is no error. With any count other than 0 or 4 the fault
// is reported and `out` stays as it was.
bool ReadBorder(const std::vector<float>& values, SpriteBorder& out, JsonReadContext& ctx) {
    if (values.empty()) return true;
    if (values.size() != 4) {
        JsonReadContext::Scope at(ctx, "border");
        ctx.Error("expected 4 numbers [left, bottom, right, top], found " + std::to_string(values.size()));
        return false;
    }
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

// "<name>.sprite.json" beside a PNG.
struct SpriteSettings {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::vector<float> border;
    std::string filter;
    static void describe(TypeBuilder<SpriteSettings>& b) {
        b.Field("pivot", &SpriteSettings::pivot)
            .Field("pixelsPerUnit", &SpriteSettings::pixelsPerUnit)
            .Field("border", &SpriteSettings::border)
            .Field("filter", &SpriteSettings::filter);
    }
};

// Replaces a bad value by `fallback` so that the caller can carry on. The message is built before
// the overwrite, so it shows the value that was found.
bool CheckPixelsPerUnit(float& ppu, float fallback, JsonReadContext& ctx) {
    if (ppu > 0) return true;
    JsonReadContext::Scope at(ctx, "pixelsPerUnit");
    ctx.Error("pixelsPerUnit must be above 0, found " + std::to_string(ppu));
    ppu = fallback;
    return false;
}

// Only an unreadable image makes this answer null. The settings are applied before the sprite is
// made, since its pivot and scale are passed to Create() and its border decides whether it may go
// on a page.
std::shared_ptr<const Sprite> LoadSpriteFile(const ResourceFile& f) {
    std::string error;
    std::shared_ptr<Texture> texture = Texture::Load(f.file, error);
    if (!texture) {
        ReportContentError(f.file, "", "not a readable image: " + TextureReason(error, f.file));
        return nullptr;
    }
    SpriteSettings settings;
    SpriteBorder border;
    // Cuts off just the extension's length, so the folder part stays as it is: "ui/Hero.png" has
    // 11 characters, loses 4 and becomes "ui/Hero.sprite.json".
    std::string sidecar = f.file.substr(0, f.file.size() - std::filesystem::path(f.file).extension().string().size()) +
                          ".sprite.json";
    // With an error code the check doesn't throw when the file system refuses it; the sprite then
    // loads as if it had no settings file.
    std::error_code ec;
    if (std::filesystem::is_regular_file(sidecar, ec)) {
        // Bad settings keep their defaults; the sprite stays usable.
        JsonReadContext ctx(sidecar);
        ctx.SetQuiet(true);
        Json root;
        if (ReadJsonFile(root, ctx)) {
            ReadRecord(root, settings, ctx);
            CheckPixelsPerUnit(settings.pixelsPerUnit, 100, ctx);
            ReadBorder(settings.border, border, ctx);
            TextureFilter filter = texture->filter();
            // Has to happen before TexturePages::Place(), which picks the page by the texture's
            // filter.
            if (ReadFilter(settings.filter, filter, ctx)) texture->SetFilter(filter);
        }
        ReportContentErrors(ctx);
    }
    // Sliced sprites keep their own texture: their borders are measured on it.
    Rect onPage;
    std::shared_ptr<Texture> page = border.empty() ? TexturePages::Place(*texture, onPage) : nullptr;
    // On a page the sprite covers only its own rectangle and the loaded texture is let go when
    // this function returns. A null page, from a border or from Place() declining, leaves the
    // sprite its own texture.
    auto sprite = page ? Sprite::Create(page, onPage, settings.pivot, settings.pixelsPerUnit)
                       : Sprite::Create(texture, settings.pivot, settings.pixelsPerUnit);
    sprite->name = ResourceName(f.path);
    sprite->path = f.path;
    sprite->border = border;
    return sprite;
}

// True when the JSON file has an atlas's shape; other JSON resources are not read as atlases.
bool LooksLikeAtlas(const std::string& file) {
    // `ctx` is dropped here without ReportContentErrors(): this is only a question, and a file
    // that can't be parsed answers no.
    if (file.empty()) return false;
    JsonReadContext ctx(file);
    ctx.SetQuiet(true);
    Json root;
    return ReadJsonFile(root, ctx) && root.is_object() && root.contains("sheet");
}

// A sprite inside an atlas: "Atlas#name", or "Atlas/name" when no PNG has that path (then only
// when Atlas is an atlas file: "Configs/Game/x" must not read Configs/Game.json as one).
std::shared_ptr<const Sprite> LoadAtlasSprite(const std::string& path) {
    // The first '#' wins over any slash; without one, the last slash divides. Both
    // "UI/Icons#sword" and "UI/Icons/sword" are cut at 8 into "UI/Icons" and "sword".
    auto cut = path.find('#');
    bool hash = cut != std::string::npos;
    if (!hash) cut = path.rfind('/');
    // Both halves need at least one character, so "#sword" and "Icons#" are refused before
    // anything is looked up.
    if (cut == std::string::npos || cut == 0 || cut + 1 >= path.size()) return nullptr;
    std::string atlasPath = path.substr(0, cut);
    // A '#' names an atlas outright, so it skips this check and goes straight to the load. A slash
    // may be just a folder.
    if (!hash && !LooksLikeAtlas(Resources::FindFile<SpriteAtlas>(atlasPath))) return nullptr;
    auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
    return atlas ? atlas->GetSprite(path.substr(cut + 1)) : nullptr;
}

struct AtlasHeader {
    std::string name;
    std::string sheet;
    float pixelsPerUnit = 100;
    std::string filter;
    static void describe(TypeBuilder<AtlasHeader>& b) {
        b.Field("name", &AtlasHeader::name)
            .Field("sheet", &AtlasHeader::sheet)
            .Field("pixelsPerUnit", &AtlasHeader::pixelsPerUnit)
            .Field("filter", &AtlasHeader::filter);
    }
};

struct AtlasEntry {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 0;  // 0: the atlas's
    std::vector<float> border;
    static void describe(TypeBuilder<AtlasEntry>& b) {
        b.Field("rect", &AtlasEntry::rect)
            .Field("pivot", &AtlasEntry::pivot)
            .Field("pixelsPerUnit", &AtlasEntry::pixelsPerUnit)
            .Field("border", &AtlasEntry::border);
    }
};

// Without a usable sheet there is no atlas, and null is answered. Faults in single sprites cost
// only those sprites: they are reported and left out, and the atlas is built from the rest.
std::shared_ptr<const SpriteAtlas> ReadAtlas(const ResourceFile& f, const Json& root, JsonReadContext& ctx) {
    if (!root.is_object()) {
        ctx.Error(std::string("a sprite atlas is a JSON object, found ") + JsonKindName(root));
        return nullptr;
    }
    // AtlasHeader has no field for the sprite list, so the header is read from a copy without it;
    // the list itself is read from `root` further down.
    Json header = root;
    header.erase("sprites");
    AtlasHeader h;
    // Set before the record is read, so that a "name" in the file replaces it and an atlas without
    // one is called after its resource.
    h.name = ResourceName(f.path);
    ReadRecord(header, h, ctx);
    CheckPixelsPerUnit(h.pixelsPerUnit, 100, ctx);

    std::string sheetPath;
    if (h.sheet.empty()) {
        ctx.Error("a sprite atlas names its sheet: \"sheet\": \"<file>.png\" beside the atlas");
        return nullptr;
    }
    if (!Resources::NormalizePath(h.sheet, sheetPath) || sheetPath.empty()) {
        JsonReadContext::Scope at(ctx, "sheet");
        ctx.Error("the sheet \"" + h.sheet + "\" must lie beside the atlas or below it");
        return nullptr;
    }
    // The sheet is looked up from the atlas file's folder: "icons.png" named in
    // "data/ui/Icons.json" becomes "data/ui/icons.png".
    std::string sheetFile = (std::filesystem::path(f.file).parent_path() / sheetPath).string();
    std::string error;
    std::shared_ptr<Texture> sheet = Texture::Load(sheetFile, error);
    if (!sheet) {
        JsonReadContext::Scope at(ctx, "sheet");
        ctx.Error("cannot read the sheet " + sheetFile + ": " + TextureReason(error, sheetFile));
        return nullptr;
    }
    TextureFilter filter = sheet->filter();
    // The filter belongs to the sheet, which the atlas's sprites share, so it can't differ from
    // sprite to sprite.
    if (ReadFilter(h.filter, filter, ctx)) sheet->SetFilter(filter);

    std::vector<std::shared_ptr<Sprite>> sprites;
    auto list = root.find("sprites");
    // A missing or misshapen list is reported, yet the atlas is still made, with no sprites in it.
    if (list == root.end()) {
        ctx.Error("a sprite atlas lists its sprites: \"sprites\": {\"name\": {\"rect\": [x, y, w, h]}}");
    } else if (!list->is_object()) {
        JsonReadContext::Scope at(ctx, "sprites");
        ctx.Error(std::string("expected an object of named sprites, found ") + JsonKindName(*list));
    } else {
        JsonReadContext::Scope inSprites(ctx, "sprites");
        for (auto it = list->begin(); it != list->end(); ++it) {
            JsonReadContext::Scope at(ctx, it.key());
            AtlasEntry e;
            ReadRecord(it.value(), e, ctx);  // a bad optional field keeps its default
            // Asked of the JSON, because `e` can't tell a rect that was left out from one that
            // equals the default.
            if (!it.value().contains("rect")) {
                ctx.Error("an atlas sprite needs its \"rect\": [x, y, width, height] in sheet pixels");
                continue;
            }
            Rect r = e.rect;
            // Touching the sheet's edge is allowed: on a sheet 64 wide, x 48 with width 16 ends at
            // 64 and passes, while x 49 ends at 65 and is refused.
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.xMax() > float(sheet->width()) ||
                r.yMax() > float(sheet->height())) {
                JsonReadContext::Scope atRect(ctx, "rect");
                ctx.Error("the rect lies outside the " + std::to_string(sheet->width()) + "x" +
                          std::to_string(sheet->height()) + " sheet or is empty");
                continue;
            }
            // Zero means "use the atlas's value" and is no fault, so only negative values are
            // reported. They fall back to 0: a sprite with -5 then takes the atlas's value when it
            // is created below.
            if (e.pixelsPerUnit < 0) CheckPixelsPerUnit(e.pixelsPerUnit, 0, ctx);
            SpriteBorder border;
            ReadBorder(e.border, border, ctx);
            auto s = Sprite::Create(sheet, r, e.pivot, e.pixelsPerUnit > 0 ? e.pixelsPerUnit : h.pixelsPerUnit);
            s->name = it.key();
            // The same "atlas#name" form that LoadAtlasSprite() takes apart, so the path can be
            // used to load this sprite again.
            s->path = f.path + "#" + it.key();
            s->border = border;
            sprites.push_back(std::move(s));
        }
    }
    return std::make_shared<SpriteAtlas>(h.name, sheet, std::move(sprites));
}

// Wraps a reader of parsed JSON as a file loader. `read` is captured by value because the returned
// function outlives this call. It runs only when the file could be parsed; otherwise the result
// stays null. Errors are reported after it returns, so those from parsing and from reading come
// out together.
template <class T, class Fn>
std::function<std::shared_ptr<const T>(const ResourceFile&)> JsonLoader(Fn read) {
    return [read](const ResourceFile& f) -> std::shared_ptr<const T> {
        JsonReadContext ctx(f.file);
        ctx.SetQuiet(true);
        Json root;
        std::shared_ptr<const T> out;
        if (ReadJsonFile(root, ctx)) out = read(f, root, ctx);
        ReportContentErrors(ctx);
        return out;
    };
}

}  // namespace

void RegisterBuiltInLoaders(ResourceLoaders& loaders) {
    std::vector<std::string> textExtensions;
    // The extension list ends with a null pointer, which stops the loop.
    for (const char* const* e = TextAsset::kExtensions; *e; ++e) textExtensions.emplace_back(*e);
    loaders.Register<TextAsset>("text asset", textExtensions, [](const ResourceFile& f) -> std::shared_ptr<const TextAsset> {
        std::string data, reason;
        if (!ReadWholeFile(f.file, data, reason)) {
            ReportContentError(f.file, "", reason);
            return nullptr;
        }
        return std::make_shared<TextAsset>(ResourceName(f.path), std::move(data));
    });

    loaders.Register<Sprite>("sprite", {".png"}, LoadSpriteFile);
    // Serves sprite paths that lead into an atlas instead of to a PNG of their own.
    loaders.SetSubLoader<Sprite>(LoadAtlasSprite);

    // This type and the two below all claim ".json"; they are told apart by the type they are
    // registered under, not by the file's name.
    loaders.Register<SpriteAtlas>("sprite atlas", {".json"}, JsonLoader<SpriteAtlas>(ReadAtlas));

    loaders.Register<DataAsset>(
        "data asset", {".json"},
        JsonLoader<DataAsset>([](const ResourceFile& f, const Json& root, JsonReadContext& ctx) -> std::shared_ptr<const DataAsset> {
            return DataAssetRegistry::Get().Read(root, ResourceName(f.path), ctx);
        }));

    loaders.Register<ObjectTemplate>(
        "object template", {".json"},
        JsonLoader<ObjectTemplate>([](const ResourceFile& f, const Json& root, JsonReadContext& ctx) -> std::shared_ptr<const ObjectTemplate> {
            // Only the kind of the root is checked here. What lies inside is handed to the
            // template unread, so mistakes there don't show up at this point.
            if (!root.is_object()) {
                ctx.Error(std::string("an object template is one JSON object (the root object), found ") + JsonKindName(root));
                return nullptr;
            }
            return std::make_shared<ObjectTemplate>(f.path, f.file, root);
        }));
}

}  // namespace engine
