/*
 * Builds sprites over textures and turns resource paths in JSON into sprites and back. Reading
 * goes through one process-wide resolver, which SetResolver must install first; until then Resolve
 * fails with a reason. Writing needs only the path stored in the sprite.
 */
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Sprite::Resolver& TheResolver() {
    static auto& r = *new Sprite::Resolver();  // never freed (static teardown)
    return r;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) return nullptr;
    Rect r{0, 0, float(texture->width()), float(texture->height())};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero, negative and NaN scales fall back to 100, so that size() does not divide by zero.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    // A rect at (64, 32) of 64 by 32 pixels in a 256 by 128 texture gives 0.25 for all four
    // values.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

void Sprite::SetResolver(Resolver resolver) { TheResolver() = std::move(resolver); }

std::shared_ptr<Sprite> Sprite::Resolve(const std::string& path, std::string& error) {
    if (!TheResolver()) {
        error = "sprites can't be loaded (no resource system)";
        return nullptr;
    }
    auto s = TheResolver()(path, error);
    if (!s && error.empty()) error = "no sprite \"" + path + "\"";
    return s;
}

bool JsonCodec<std::shared_ptr<Sprite>>::Read(const Json& j, std::shared_ptr<Sprite>& out, JsonReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a sprite path, found ") + JsonKindName(j));
        return false;
    }
    std::string error;
    auto s = Sprite::Resolve(j.get<std::string>(), error);
    if (!s) {
        ctx.Error(error);
        return false;
    }
    // Assigned only once resolved, so a failed read leaves the field as it was.
    out = std::move(s);
    return true;
}

void JsonCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, Json& out) {
    // A sprite without a path, such as one straight from Create, is written as null and reads back
    // as no sprite.
    if (v && !v->path.empty()) out = v->path;
    else out = nullptr;
}

}  // namespace engine
