#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale from pixels to world units.
// Resources make them (a PNG is one sprite, an atlas holds many on one texture); renderers
// and UI images draw them. Immutable once made; shared between everything showing it.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/Texture.h"

namespace engine {

// Pixels kept unscaled at each edge when a sprite is stretched (nine-slice).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    std::string path;  // the resource path it was loaded from ("" when made at run time)
    std::shared_ptr<Texture> texture;
    // The sprite's pixels in the texture, origin at the texture's top-left (as in the file).
    Rect rect;
    // Point the sprite is placed and turned around, 0..1 of rect, (0, 0) = bottom-left.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;

    // A sprite over the whole texture (or `rect` of it).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100);

    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // rect as texture coordinates 0..1 (origin top-left, like the vertex UVs of RenderContext).
    Rect uvRect() const;

    // How sprite references in content ("Demo/key", "SpriteAtlas/ItemAtlas/key"...) become
    // sprites. The resource system installs it; answers null (and a reason) when not found.
    using Resolver = std::function<std::shared_ptr<Sprite>(const std::string& path, std::string& error)>;
    static void SetResolver(Resolver resolver);
    static std::shared_ptr<Sprite> Resolve(const std::string& path, std::string& error);
};

// Sprite fields in scenes and templates are resource paths; null clears the field.
template <>
struct JsonCodec<std::shared_ptr<Sprite>> {
    static const char* Name() { return "sprite"; }
    static bool Read(const Json& j, std::shared_ptr<Sprite>& out, JsonReadContext& ctx);
    static void Write(const std::shared_ptr<Sprite>& v, Json& out);
};

}  // namespace engine
