#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/content/ContentLimits.h"
#include "engine/core/Log.h"
#include "engine/render/ImageLibrary.h"

namespace engine {
namespace {

// A renderer's generation changes when it is destroyed, so that a new renderer at the same
// address never inherits copies made for the old one.
struct RendererGeneration {
    SDL_Renderer* renderer;
    std::uint64_t generation;
};
std::vector<RendererGeneration>& Generations() {
    // Never freed: textures held by other statics may ask during the program's exit.
    static auto* g = new std::vector<RendererGeneration>();
    return *g;
}
std::uint64_t s_NextGeneration = 1;

std::uint64_t GenerationOf(SDL_Renderer* r) {
    for (auto& g : Generations())
        if (g.renderer == r) return g.generation;
    return 0;
}

// The software renderer stretches with nearest sampling whatever is asked: its linear stretch
// costs several times as much, and headless pictures need no smoothing.
SDL_ScaleMode ModeFor(SDL_Renderer* r, TextureFilter f) {
    if (f == TextureFilter::Nearest) return SDL_ScaleModeNearest;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) return SDL_ScaleModeNearest;
    return SDL_ScaleModeLinear;
}

// An ARGB8888 surface with the pixels of `s`, which it takes. RGBA pictures (what PNGs decode
// to) have their red and blue swapped where they lie and are shown through a new surface
// header, `owner` keeping the memory: a picture's pixels are then made once, not twice.
SDL_Surface* ToArgb(SDL_Surface* s, SDL_Surface*& owner) {
    owner = nullptr;
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s)) {
        SDL_Surface* view =
            SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (view) {
            // Sizes in locals: the pixel stores could otherwise alias them, which keeps the
            // loop from being vectorised.
            const int w = s->w, h = s->h, pitch = s->pitch;
            auto* pixels = static_cast<std::uint8_t*>(s->pixels);
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * pitch);
                for (int x = 0; x < w; ++x) {
                    std::uint32_t p = row[x];
                    row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                }
            }
            owner = s;
            return view;
        }
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

// A PNG's size from its header, before anything is decoded: a header may claim far more pixels
// than the file holds, and the decoder would allocate them all first.
bool CheckPngHeader(const std::string& path, std::string& error) {
    std::string reason;
    if (!CheckFileSize(path, FileKind::Image, reason)) {
        error = path + ": " + reason;
        return false;
    }
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // the decoder says why it can't open it
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.gcount() < std::streamsize(sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        error = path + ": not a PNG image";
        return false;
    }
    auto be32 = [&](int at) {
        return (std::uint64_t(head[at]) << 24) | (std::uint64_t(head[at + 1]) << 16) | (std::uint64_t(head[at + 2]) << 8) |
               std::uint64_t(head[at + 3]);
    };
    const std::uint64_t w = be32(16), h = be32(20), limit = ContentLimits::Get().imagePixels;
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF || w * h > limit) {
        error = path + ": the image claims " + std::to_string(w) + "x" + std::to_string(h) + " pixels, above the limit of " +
                std::to_string(limit) + " (contentLimits.imagePixels)";
        return false;
    }
    return true;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, SDL_Surface* owner, std::string name)
    : m_Surface(surface), m_PixelOwner(owner), m_Name(std::move(name)), m_Width(surface->w), m_Height(surface->h) {
    SDL_SetSurfaceBlendMode(m_Surface, SDL_BLENDMODE_BLEND);
}

Texture::~Texture() {
    ReleaseCopy();
    SDL_FreeSurface(m_Surface);
    SDL_FreeSurface(m_PixelOwner);  // after the surface that shows its pixels
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string& error) {
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) {
        error = path + ": " + ImageLibrary::Error();
        return nullptr;
    }
    if (!CheckPngHeader(path, error)) return nullptr;
    SDL_Surface* s = image->Load(path.c_str());
    if (!s) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* owner = nullptr;
    s = ToArgb(s, owner);
    if (!s) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(s, owner, path));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    SDL_Surface* owner = nullptr;
    surface = ToArgb(surface, owner);
    if (!surface) return nullptr;
    return std::shared_ptr<Texture>(new Texture(surface, owner, std::move(name)));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width < 1 ? 1 : width, height < 1 ? 1 : height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(s, nullptr, std::move(name)));
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {0, 0, 0, 0};
    auto* row = static_cast<const std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    auto* row = static_cast<std::uint8_t*>(m_Surface->pixels) + y * m_Surface->pitch;
    reinterpret_cast<std::uint32_t*>(row)[x] =
        (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    MarkDirty();
}

bool Texture::isOpaque() const {
    if (m_OpaqueKnown) return m_Opaque;
    m_Opaque = true;
    for (int y = 0; y < m_Height && m_Opaque; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(m_Surface->pixels) +
                                                            y * m_Surface->pitch);
        for (int x = 0; x < m_Width; ++x)
            if ((row[x] >> 24) != 0xFF) {
                m_Opaque = false;
                break;
            }
    }
    m_OpaqueKnown = true;
    return m_Opaque;
}

void Texture::SetFilter(TextureFilter f) {
    m_Filter = f;
    // Taken at the copy's next draw: set now, it would apply to draws SDL still holds.
    if (m_Copy && GenerationOf(m_CopyRenderer) == m_CopyEpoch) m_CopyFilterScale = ModeFor(m_CopyRenderer, f);
}

void Texture::ReleaseCopy() {
    if (m_Copy && GenerationOf(m_CopyRenderer) == m_CopyEpoch) SDL_DestroyTexture(m_Copy);
    m_Copy = nullptr;
    m_CopyRenderer = nullptr;
    m_CopyBlend = -1;
    m_CopyScale = -1;
}

void Texture::ApplySampling(SDL_Texture* copy, bool exact, std::uint64_t frame) {
    if (copy != m_Copy) return;
    if (!exact) m_FilteredFrame = frame;
    int want = exact && frame > m_FilteredFrame + 1 ? int(SDL_ScaleModeNearest) : m_CopyFilterScale;
    if (want == m_CopyScale) return;
    // SDL sets a copy's scale mode at once, not in its queue of draws.
    SDL_RenderFlush(m_CopyRenderer);
    m_CopyScale = SDL_SetTextureScaleMode(copy, SDL_ScaleMode(want)) == 0 ? want : -1;
}

void Texture::ApplyDrawState(SDL_Texture* copy, int sdlBlendMode, Color32 mod) {
    bool known = copy == m_Copy && m_CopyBlend >= 0;  // another texture's copy: nothing known of it
    bool ok = true;
    if (!known || m_CopyBlend != sdlBlendMode)
        ok = SDL_SetTextureBlendMode(copy, static_cast<SDL_BlendMode>(sdlBlendMode)) == 0;
    if (!known || m_CopyMod.r != mod.r || m_CopyMod.g != mod.g || m_CopyMod.b != mod.b)
        ok = SDL_SetTextureColorMod(copy, mod.r, mod.g, mod.b) == 0 && ok;
    if (!known || m_CopyMod.a != mod.a) ok = SDL_SetTextureAlphaMod(copy, mod.a) == 0 && ok;
    if (copy != m_Copy) return;
    // A refused change leaves the state unknown, so the next draw sets all of it again.
    m_CopyBlend = ok ? sdlBlendMode : -1;
    m_CopyMod = mod;
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (m_Copy && (m_CopyRenderer != renderer || GenerationOf(renderer) != m_CopyEpoch)) ReleaseCopy();
    if (!m_Copy) {
        if (m_UploadFailed) return nullptr;
        m_Copy = SDL_CreateTextureFromSurface(renderer, m_Surface);
        if (!m_Copy) {
            m_UploadFailed = true;  // one report, not one per frame
            Log::Error("texture " + m_Name + ": " + SDL_GetError());
            return nullptr;
        }
        m_CopyRenderer = renderer;
        m_CopyEpoch = GenerationOf(renderer);
        m_Dirty = false;
        m_CopyBlend = -1;
        SDL_SetTextureBlendMode(m_Copy, SDL_BLENDMODE_BLEND);
        m_CopyFilterScale = ModeFor(renderer, m_Filter);
        m_CopyScale = SDL_SetTextureScaleMode(m_Copy, SDL_ScaleMode(m_CopyFilterScale)) == 0 ? m_CopyFilterScale : -1;
    } else if (m_Dirty) {
        SDL_UpdateTexture(m_Copy, nullptr, m_Surface->pixels, m_Surface->pitch);
        m_Dirty = false;
    }
    return m_Copy;
}

std::shared_ptr<Texture> Texture::Greyscale() {
    if (m_Grey) return m_Grey;
    auto grey = Create(m_Width, m_Height, m_Name + "#grey");
    if (!grey) return nullptr;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            Color32 c = GetPixel(x, y);
            auto l = static_cast<std::uint8_t>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
            grey->SetPixel(x, y, {l, l, l, c.a});
        }
    grey->SetFilter(m_Filter);
    m_Grey = grey;
    return m_Grey;
}

void Texture::RendererDestroyed(SDL_Renderer* renderer) {
    for (auto& g : Generations())
        if (g.renderer == renderer) {
            g.generation = s_NextGeneration++;
            return;
        }
    Generations().push_back({renderer, s_NextGeneration++});
}

}  // namespace engine
