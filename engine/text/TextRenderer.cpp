/*
 * Turns a text request into a drawn label in two cached steps. Render first gets the layout
 * through Layout, then extends the same key with the colour and the visible count to look for
 * finished pixels. Only when that misses does Draw rasterise the runs one by one with SDL_ttf and
 * blend them onto a single surface. Results are handed out as shared pointers, so a caller may
 * keep one after the cache has dropped it.
 */
#include "engine/text/TextRenderer.h"

#include "engine/Log.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr const char* Tag = "TextRenderer";

void AppendBytes(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}
// The length goes in before the bytes so that neighbouring strings cannot run together: "ab" then
// "c" and "a" then "bc" give different keys.
void AppendString(std::string& key, const std::string& value) {
    const std::size_t size = value.size();
    AppendBytes(key, &size, sizeof size);
    key += value;
}
// Copies the raw bytes, so T must be trivially copyable and free of padding. Floats are compared
// by bits: 0.0f and -0.0f make two keys.
template <class T> void AppendValue(std::string& key, T value) {
    AppendBytes(key, &value, sizeof value);
}

// Colour and maxVisibleCharacters are left out on purpose, so requests that differ only in these
// share a layout. A new TextRequest field that affects layout must be added here, or a layout made
// for another value is returned.
std::string LayoutKey(const TextRequest& r) {
    std::string key;
    key.reserve(r.text.size() + r.font.size() + r.alignment.size() + 64);
    AppendString(key, r.text);
    AppendString(key, r.font);
    AppendString(key, r.alignment);
    AppendValue(key, r.size);
    AppendValue(key, r.rectWidth);
    AppendValue(key, r.rectHeight);
    AppendValue(key, r.lineSpacing);
    const char flags =
        static_cast<char>((r.wordWrap ? 1 : 0) | (r.rightToLeft ? 2 : 0) | (r.richText ? 4 : 0));
    AppendValue(key, flags);
    return key;
}

// Straight-alpha "over" of a glyph surface (ARGB8888) tinted with alpha onto the label's surface.
void Composite(SDL_Surface* source, SDL_Surface* target, int left, int top, Uint8 alpha) {
    // Clips to the overlap of both surfaces. With left = -3 the loop starts at target column 0 and
    // reads source column 3; without overlap it does not run.
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(target->w, left + source->w), y1 = std::min(target->h, top + source->h);
    for (int y = y0; y < y1; ++y) {
        // The pitch counts bytes, not pixels, so the row offset is added before the cast to
        // Uint32.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                          (y - top) * source->pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = x0; x < x1; ++x) {
            const Uint32 s = src[x - left];
            const Uint32 sa = ((s >> 24) * alpha + 127) / 255;
            // Besides saving work, this keeps outA at 1 or more, and mix divides by outA.
            if (sa == 0) continue;
            const Uint32 d = dst[x];
            const Uint32 da = d >> 24;
            const Uint32 keep = da * (255 - sa) / 255; // what shows of the target through the glyph
            const Uint32 outA = sa + keep;
            // Each channel is weighted by its share of the resulting alpha. White at sa = 128 over
            // opaque black gives keep = 127, outA = 255 and a channel of 128. On a clear target
            // keep is 0 and the glyph's colour comes through unchanged.
            const auto mix = [&](int shift) {
                return (((s >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * keep + outA / 2) / outA;
            };
            dst[x] = (outA << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

// The end of the longest start of the run, one code point at least, that is no wider than `limit`.
int FittingEnd(TextLayout& layout, const RichText& text, const TextRun& run, int end, float limit) {
    if (layout.MeasureRun(text, run, run.start, end) <= limit) return end;
    // Binary search in which `tooWide` is known not to fit and `fits` is accepted, its first value
    // without measuring. It relies on the width growing with the length. For a run of 0 to 8 where
    // five code points fit, it tries 4, 6 and 5 and returns 5.
    int fits = run.start + 1, tooWide = end;
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        (layout.MeasureRun(text, run, run.start, middle) <= limit ? fits : tooWide) = middle;
    }
    return fits;
}

bool AllBlank(std::u32string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char32_t c) { return IsBreakingSpace(c) || IsDefaultIgnorable(c); });
}
} // namespace

// Layouts are bounded by count alone, since their cost limit is the largest size_t; surfaces are
// bounded by count and by bytes. The side limit is raised to at least 1 so that Draw never asks
// for a surface of zero or negative size.
TextRenderer::TextRenderer(FontLibrary& fonts, TextRendererOptions options)
    : _layout(fonts), _maxSurfaceSide(std::max(1, options.maxSurfaceSide)),
      _layouts(options.maxLayouts, static_cast<std::size_t>(-1)),
      _rendered(options.maxSurfaces, options.maxSurfaceBytes) {}

// Measure and Render come through here too, so their lookups also count as layout hits.
std::shared_ptr<const TextLayoutResult> TextRenderer::Layout(const TextRequest& request) {
    const std::string key = LayoutKey(request);
    if (auto found = _layouts.Find(key)) {
        ++_layoutHits;
        return found;
    }
    auto layout = std::make_shared<const TextLayoutResult>(_layout.Layout(request));
    _layouts.Put(key, layout);
    return layout;
}

std::pair<float, float> TextRenderer::Measure(const TextRequest& request) {
    const auto layout = Layout(request);
    return {layout->width, layout->height};
}

std::shared_ptr<const RenderedText> TextRenderer::Render(const TextRequest& request) {
    auto layout = Layout(request);
    // Every count from the length on shows everything: one surface for all of them.
    const int count = layout->CharacterCount();
    const int visible = request.maxVisibleCharacters < 0 || request.maxVisibleCharacters >= count
                            ? count
                            : request.maxVisibleCharacters;
    // The clamped count goes into the key, not the requested one: for a text of 5 characters, -1,
    // 5 and 9 all find the same entry.
    std::string key = LayoutKey(request);
    AppendValue(key, request.color);
    AppendValue(key, visible);
    if (auto found = _rendered.Find(key)) {
        ++_renderHits;
        return found;
    }
    auto rendered = std::make_shared<RenderedText>();
    rendered->surface = Draw(*layout, request.color, visible);
    for (const SpritePlacement& sprite : layout->sprites)
        if (sprite.index < visible) rendered->sprites.push_back(sprite);
    // Moved only now, because Draw and the sprite loop above still read the layout.
    rendered->layout = std::move(layout);
    // Pixel memory is what counts against maxSurfaceBytes; a label without a surface costs 0.
    const std::size_t bytes =
        rendered->surface ? static_cast<std::size_t>(rendered->surface->pitch) * rendered->surface->h : 0;
    _rendered.Put(key, rendered, bytes);
    return rendered;
}

// The caller owns the returned surface; Render hands it to RenderedText, whose destructor frees
// it. A run that cannot be drawn is skipped and the others still appear.
SDL_Surface* TextRenderer::Draw(const TextLayoutResult& layout, SDL_Color color, int visible) {
    if (layout.surfaceWidth <= 0 || layout.surfaceHeight <= 0) return nullptr;
    const int width = std::min(layout.surfaceWidth, _maxSurfaceSide);
    const int height = std::min(layout.surfaceHeight, _maxSurfaceSide);
    if (width < layout.surfaceWidth || height < layout.surfaceHeight)
        LogWarning(Tag, "a label of " + std::to_string(layout.surfaceWidth) + "x" +
                            std::to_string(layout.surfaceHeight) + " pixels is cut to " +
                            std::to_string(width) + "x" + std::to_string(height) + ", the largest texture");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        LogError(Tag, std::string("cannot create a text surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_memset(target->pixels, 0, static_cast<std::size_t>(target->pitch) * target->h);
    const RichText& text = layout.text;
    for (const TextRun& run : layout.runs) {
        // Cuts the run at the visible count. With visible = 6, a run of 4 to 10 draws code points
        // 4 and 5, and a run starting at 6 or later is skipped.
        int end = std::min(run.end, visible);
        if (run.sprite || end <= run.start || run.x >= static_cast<float>(width) || run.x + run.width <= 0)
            continue;
        std::u32string_view shown = std::u32string_view(text.text).substr(run.start, end - run.start);
        if (AllBlank(shown)) continue;
        const TextStyle& style = text.styles[run.style];
        const SDL_Color tint = style.ColorOn(color);
        if (tint.a == 0) continue;
        // Must come before the ascent and height are read, as both depend on the size set here.
        TTF_Font* font = _layout.PrepareFont(run);
        if (!font) continue;
        // SDL_ttf puts the baseline one ascent below the top of its surface. Baseline 40, ascent
        // 30 and voffset 5 give top 5, so a positive voffset raises the text.
        const float top = run.baseline - static_cast<float>(TTF_FontAscent(font)) - style.voffset;
        if (top >= static_cast<float>(height) || top + 2.0f * static_cast<float>(TTF_FontHeight(font)) <= 0)
            continue;
        // A run wider than the surface is drawn as far as the surface goes, not as one enormous glyph strip.
        if (run.width > static_cast<float>(width))
            end = FittingEnd(_layout, text, run, end, static_cast<float>(width));
        shown = shown.substr(0, static_cast<std::size_t>(end - run.start));
        // Glyphs are rendered opaque; the tint's alpha is applied once, in Composite.
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(font, EncodeUtf8(shown).c_str(), {tint.r, tint.g, tint.b, 255});
        if (!glyphs) continue;
        // Composite reads pixels as 32-bit ARGB words, so other formats are converted first. The
        // conversion makes a new surface, and the old one is freed whether or not it succeeds.
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            glyphs = converted;
            if (!glyphs) continue;
        }
        // A run cut by the visible count keeps its reading start: the left edge when it runs left to
        // right, the right edge when it runs right to left.
        const float x = run.RightToLeft() ? run.x + run.width - static_cast<float>(glyphs->w) : run.x;
        SDL_LockSurface(glyphs);
        Composite(glyphs, target, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(top)),
                  tint.a);
        SDL_UnlockSurface(glyphs);
        SDL_FreeSurface(glyphs);
    }
    return target;
}

// The hit counters are not reset.
void TextRenderer::ClearCache() {
    _layouts.Clear();
    _rendered.Clear();
}

TextRenderer::Stats TextRenderer::CacheStats() const {
    return {_layouts.Size(), _rendered.Size(), _rendered.Cost(), _layoutHits, _renderHits};
}

} // namespace engine
