#pragma once
// Pixels in memory (an SDL surface, ARGB8888) and, made on first draw, their copy on the
// current renderer. SDL textures belong to one renderer and die with it, so a texture
// remembers which renderer its copy was made for and makes a new one when that changes (the
// headless backend makes a new renderer when the screen is resized).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

enum class TextureFilter { Nearest, Linear };

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG. Its header is read first: a file that is no PNG, or larger than
    // ContentLimits::imageFileBytes, or claims more than ContentLimits::imagePixels, is refused
    // before anything is decoded. On failure answers null and sets `error` to
    // "<path>: <reason>"; nothing is logged (callers decide how loud a missing file is).
    static std::shared_ptr<Texture> Load(const std::string& path, std::string& error);
    // Takes ownership of `surface` (converted to ARGB8888 when needed). Null stays null.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // A transparent texture of the given size (for pixels written at run time).
    static std::shared_ptr<Texture> Create(int width, int height, std::string name);

    const std::string& name() const { return m_Name; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // The pixels, ARGB8888. After writing to them call MarkDirty() so the next draw uploads.
    SDL_Surface* surface() const { return m_Surface; }
    void MarkDirty() {
        m_Dirty = true;
        m_OpaqueKnown = false;
    }
    // True when every pixel is fully opaque (such textures are drawn without blending when
    // their tint is opaque too: much faster in software).
    bool isOpaque() const;
    Color32 GetPixel(int x, int y) const;  // x, y from the top-left; outside: transparent
    void SetPixel(int x, int y, Color32 c);

    // How scaled draws sample it (the software renderer always samples nearest).
    TextureFilter filter() const { return m_Filter; }
    void SetFilter(TextureFilter f);

    // The copy on `renderer`, made (or refreshed) on demand; null when the renderer refused
    // it (reported once).
    SDL_Texture* Get(SDL_Renderer* renderer);

    // Sets how the copy from Get() is drawn next: blend mode and colour and alpha modulation.
    // Calls SDL only for what differs from the copy's last state (a run of sprites from one
    // texture or page sets it once).
    void ApplyDrawState(SDL_Texture* copy, int sdlBlendMode, Color32 modulation);
    // Sets how the copy from Get() samples in a draw of frame `frame`. `exact`: the draw shows
    // the pixels one to one (unscaled, on whole output pixels), where nearest sampling gives
    // the picture the filter gives, for less work. A texture drawn otherwise in this frame or
    // the last keeps its filter, so a page drawn both ways changes mode at most once a frame.
    // A change first has SDL draw what it holds of the copy, sampled the old way.
    void ApplySampling(SDL_Texture* copy, bool exact, std::uint64_t frame);

    // The same pixels in grey (luminance, alpha kept); made once and kept with this texture.
    std::shared_ptr<Texture> Greyscale();

    // Backends call this right before destroying a renderer: SDL frees its textures with it,
    // so every copy made for it is forgotten without being touched again.
    static void RendererDestroyed(SDL_Renderer* renderer);

private:
    // `owner`, when given, holds the memory `surface` shows (a surface relabelled in place).
    Texture(SDL_Surface* surface, SDL_Surface* owner, std::string name);
    void ReleaseCopy();

    SDL_Surface* m_Surface = nullptr;
    SDL_Surface* m_PixelOwner = nullptr;
    std::string m_Name;
    int m_Width = 0, m_Height = 0;
    TextureFilter m_Filter = TextureFilter::Linear;  // smooth when a window or camera scales it
    bool m_Dirty = false;
    bool m_UploadFailed = false;
    mutable bool m_OpaqueKnown = false, m_Opaque = false;

    SDL_Texture* m_Copy = nullptr;
    SDL_Renderer* m_CopyRenderer = nullptr;
    // The copy's draw state as last set through ApplyDrawState (blend -1: not known).
    int m_CopyBlend = -1;
    Color32 m_CopyMod;
    int m_CopyScale = -1;               // the copy's SDL scale mode now (-1: not known)
    int m_CopyFilterScale = 0;          // m_Filter's scale mode on the copy's renderer
    std::uint64_t m_FilteredFrame = 0;  // the last frame it was drawn other than one to one
    std::uint64_t m_CopyEpoch = 0;      // the renderer epoch the copy was made in
    std::shared_ptr<Texture> m_Grey;
};

}  // namespace engine
