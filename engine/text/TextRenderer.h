#pragma once
#include "engine/text/LruCache.h"
#include "engine/text/TextLayout.h"

#include <SDL2/SDL_surface.h>

#include <memory>
#include <vector>

namespace engine {

// A label drawn: its layout and its pixels. The surface is ARGB8888 with straight (not premultiplied)
// alpha, transparent where there is no text, surfaceWidth x surfaceHeight of the layout; null for empty
// text. Drawn at the rect's top-left plus (layout->offsetX, layout->offsetY). A layout larger than
// TextRendererOptions::maxSurfaceSide keeps its top-left part.
struct RenderedText {
    std::shared_ptr<const TextLayoutResult> layout;
    SDL_Surface* surface = nullptr;
    std::vector<SpritePlacement> sprites; // the visible ones, in the surface's coordinates

    RenderedText() = default;
    RenderedText(const RenderedText&) = delete;
    RenderedText& operator=(const RenderedText&) = delete;
    ~RenderedText() {
        if (surface) SDL_FreeSurface(surface);
    }
};

struct TextRendererOptions {
    std::size_t maxLayouts = 1024;
    std::size_t maxSurfaces = 256;
    std::size_t maxSurfaceBytes = 64u << 20;
    // The largest texture the renderer takes, in each direction: a label larger than this is cut to it
    // (with a log line), so markup or a long text cannot ask for gigabytes of pixels.
    int maxSurfaceSide = 8192;
};

// Lays out and draws labels, keeping recent results: the same request gives the same, shared result
// (and so stable sizes) without work. Layouts are kept apart from pixels, so a typewriter effect (max
// visible characters) or a colour tween draws again without laying out again. Main thread only.
// The right-to-left rules of TextRequest apply: pass logical text, never pre-reversed or pre-shaped.
class TextRenderer {
public:
    explicit TextRenderer(FontLibrary& fonts, TextRendererOptions options = {});

    std::shared_ptr<const TextLayoutResult> Layout(const TextRequest& request);
    std::shared_ptr<const RenderedText> Render(const TextRequest& request);
    // Width and height of the laid-out text, in pixels.
    std::pair<float, float> Measure(const TextRequest& request);

    void ClearCache();
    struct Stats {
        std::size_t layouts = 0, surfaces = 0, surfaceBytes = 0, layoutHits = 0, renderHits = 0;
    };
    Stats CacheStats() const;
    FontLibrary& Fonts() { return _layout.Fonts(); }

private:
    SDL_Surface* Draw(const TextLayoutResult& layout, SDL_Color color, int visibleCharacters);

    TextLayout _layout;
    int _maxSurfaceSide;
    LruCache<const TextLayoutResult> _layouts;
    LruCache<const RenderedText> _rendered;
    std::size_t _layoutHits = 0, _renderHits = 0;
};

} // namespace engine
