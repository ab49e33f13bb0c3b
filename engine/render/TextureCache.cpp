/*
 * Turns picture files, pictures in memory and drawn shapes into SDL textures. Get and
 * GetFromMemory look up a key and pass new entries to Add, which finds the size and may leave a
 * decoded surface waiting. Acquire uploads that surface at the first draw, or decodes again
 * through LoadSurface when it is gone. Acquire and AcquireGray stamp entries with the current
 * generation, which ReleaseUnused compares before moving it on. Shapes have a map and a use
 * counter of their own, and TrimShapes expects one call per frame.
 */
#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/render/SvgHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace engine {

TextureEntry::~TextureEntry() {
    // A surface still waiting for its upload belongs to the entry; the textures are left to the
    // cache.
    if (_pending) SDL_FreeSurface(_pending);
}

TextureCache::TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

TextureCache::~TextureCache() {
    // Entries can outlive the cache through shared pointers, so FreeTextures also nulls their
    // handles. The renderer must still exist here, since destroying it takes its textures along.
    for (auto& [key, entry] : _entries)
        FreeTextures(*entry);
    if (_placeholder) SDL_DestroyTexture(_placeholder);
    if (_dot) SDL_DestroyTexture(_dot);
    FreeShapes();
}

// Nothing is stored when the surface or the texture cannot be made, so the next call tries again.
SDL_Texture* TextureCache::AcquireShape(const Shape& shape) {
    if (!_renderer) return nullptr;
    auto it = _shapes.find(shape);
    if (it == _shapes.end()) {
        SDL_Surface* surface = MakeShape(shape);
        if (!surface) return nullptr;
        // As a surface shown through a TextureRenderer is: RGBA32, blended, sampled as the renderer's hint
        // says.
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 surface->w, surface->h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            LogWarning("Render", std::string("shape texture failed: ") + SDL_GetError());
        }
        // Four bytes a pixel, read before the surface is freed: a 256x256 shape counts 262144, so
        // the default budget of 32 MiB holds 128 of them.
        const std::size_t bytes =
            static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
        SDL_FreeSurface(surface);
        if (!texture) return nullptr;
        it = _shapes.emplace(shape, ShapeTexture{texture, bytes, 0}).first;
        _shapeBytes += bytes;
    }
    // The counter rises with each use, so a smaller lastUse means drawn longer ago.
    it->second.lastUse = ++_shapeUses;
    return it->second.texture;
}

void TextureCache::TrimShapes() {
    // What the last frame drew stays whatever the budget: freeing it would make it again every frame.
    const std::uint64_t drawnBefore = _lastFrameStart;
    // Uses from here on belong to the next frame. If the first frame makes uses 1 to 3 and the
    // second 4 and 5, the second call has drawnBefore 3: shapes last used at 1 to 3 may go, those
    // at 4 and 5 stay.
    _lastFrameStart = _shapeUses;
    while (_shapeBytes > _shapeBudget && !_shapes.empty()) {
        auto oldest = std::min_element(_shapes.begin(), _shapes.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // This is the smallest lastUse, so when it belongs to the last frame all the others do
        // too, and the total may stay above the budget.
        if (oldest->second.lastUse > drawnBefore) break;
        SDL_DestroyTexture(oldest->second.texture);
        _shapeBytes -= oldest->second.bytes;
        _shapes.erase(oldest);
    }
}

void TextureCache::FreeShapes() {
    for (auto& [shape, made] : _shapes)
        SDL_DestroyTexture(made.texture);
    _shapes.clear();
    _shapeBytes = 0;
}

bool TextureCache::IsSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string ext(path.substr(path.size() - 4));
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // a UTF-8 name can be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// Each raster size of an SVG is a picture of its own: "logo.svg" at 64 becomes "logo.svg#64",
// while size 0 keeps the bare path.
std::string TextureCache::Key(const std::string& path, int svgPixels) {
    return svgPixels > 0 ? path + "#" + std::to_string(svgPixels) : path;
}

namespace {

// Takes over `raw`: it is either returned as it is or freed after the conversion, so callers free
// only the result. Null passes through, and a failed conversion gives null.
SDL_Surface* ToRgba32(SDL_Surface* raw) {
    if (!raw || raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return converted;
}

} // namespace

SDL_Surface* TextureCache::LoadSurface(const std::string& path, int svgPixels) {
    SDL_Surface* raw = nullptr;
    if (IsSvg(path) && svgPixels > 0) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        // Fits the longer side; nanosvg keeps the aspect ratio.
        if (rw) raw = IMG_LoadSizedSVG_RW(rw, svgPixels, svgPixels);
        // IMG_LoadSizedSVG_RW leaves the stream open, unlike IMG_Load_RW with 1 as its second
        // argument.
        if (rw) SDL_RWclose(rw);
    } else {
        raw = IMG_Load(path.c_str());
    }
    return ToRgba32(raw);
}

SDL_Surface* TextureCache::LoadSurface(const TextureEntry& entry) {
    if (!entry.bytes) return LoadSurface(entry.path, entry.svgPixels);
    // SDL_RWFromConstMem takes the size as an int, so a larger block would be cut or turn negative
    // in the cast.
    if (entry.bytes->size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    // The stream reads the entry's own bytes without copying them; they must stay alive until the
    // decoding ends.
    SDL_RWops* rw = SDL_RWFromConstMem(entry.bytes->data(), static_cast<int>(entry.bytes->size()));
    return ToRgba32(rw ? IMG_Load_RW(rw, 1) : nullptr);
}

std::shared_ptr<TextureEntry> TextureCache::Add(std::string key, std::shared_ptr<TextureEntry> entry) {
    // An SVG's root element tells its size, so the rasterising waits for the first draw.
    if (!entry->bytes && entry->svgPixels > 0) {
        if (auto header = SvgHeader::ReadFile(entry->path)) {
            const SvgHeader::Pixels size = header->Raster(entry->svgPixels);
            entry->width = size.width;
            entry->height = size.height;
            _entries.emplace(std::move(key), entry);
            return entry;
        }
    }
    // The size is copied out before KeepPending, which may free this very surface when it alone
    // exceeds the budget.
    entry->_pending = LoadSurface(*entry);
    if (entry->_pending) {
        entry->width = entry->_pending->w;
        entry->height = entry->_pending->h;
        KeepPending(entry);
    } else {
        entry->failed = true;
        LogWarning("Render", "picture '" + entry->path + "' could not be read" +
                                 (entry->bytes ? " from memory" : "") + " (" + SDL_GetError() +
                                 "); drawn as a placeholder");
    }
    // Failed entries are stored as well, so asking again finds them and neither reads nor logs a
    // second time.
    _entries.emplace(std::move(key), entry);
    return entry;
}

// Decoded pictures wait for their first draw, which may never come (a run that draws only its screenshots,
// a scene's pictures that stay off screen): beyond the budget the oldest are let go, decoded again if drawn.
void TextureCache::KeepPending(const std::shared_ptr<TextureEntry>& entry) {
    // Counted by pitch, so row padding is included. A 3000x3000 picture takes 36000000 bytes, more
    // than the default 24 MiB: it empties the queue, itself included, and only its size remains.
    const auto bytes =
        static_cast<std::size_t>(entry->_pending->pitch) * static_cast<std::size_t>(entry->_pending->h);
    _pending.push_back({entry, entry->_pending, bytes});
    _pendingBytes += bytes;
    while (_pendingBytes > _pendingBudget && !_pending.empty()) {
        const Pending oldest = _pending.front();
        _pending.pop_front();
        _pendingBytes -= oldest.bytes;
        // The entry may have died and freed its surface already, or hold another one; then only
        // the byte count changes.
        if (auto e = oldest.entry.lock(); e && e->_pending == oldest.surface) {
            SDL_FreeSurface(e->_pending);
            e->_pending = nullptr;
        }
    }
}

std::shared_ptr<TextureEntry>
TextureCache::GetFromMemory(const std::string& name, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // A NUL cannot be part of a file path, so no file entry shares this key.
    std::string key = std::string(1, '\0') + name;
    // The first bytes given under a name win; later ones are ignored while the entry lives.
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    auto entry = std::make_shared<TextureEntry>();
    entry->path = name;
    // Null becomes an empty block, because a null `bytes` would make LoadSurface take the name for
    // a file path.
    entry->bytes = bytes ? std::move(bytes) : std::make_shared<const std::vector<std::uint8_t>>();
    return Add(std::move(key), std::move(entry));
}

std::shared_ptr<TextureEntry> TextureCache::Get(const std::string& filePath, int svgPixels) {
    // Other formats have one size, so dropping the number lets all requests for a file share one
    // entry.
    if (!IsSvg(filePath)) svgPixels = 0;
    std::string key = Key(filePath, svgPixels);
    if (auto it = _entries.find(key); it != _entries.end()) return it->second;
    auto entry = std::make_shared<TextureEntry>();
    entry->path = filePath;
    entry->svgPixels = svgPixels;
    return Add(std::move(key), std::move(entry));
}

// The surface stays the caller's, to be freed whether or not the upload worked.
SDL_Texture* TextureCache::Upload(SDL_Surface* surface, bool smooth) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!texture) {
        LogWarning("Render", std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

SDL_Texture* TextureCache::Acquire(TextureEntry& entry) {
    // Stamped before the early return, so a texture that already exists also counts as drawn.
    entry._used = _generation;
    if (entry._texture || entry.failed || !_renderer) return entry._texture;
    SDL_Surface* surface = entry._pending ? entry._pending : LoadSurface(entry);
    // The surface is leaving the queue, so its bytes must stop counting against the budget.
    if (entry._pending) {
        auto it = std::find_if(_pending.begin(), _pending.end(),
                               [&](const Pending& p) { return p.surface == entry._pending; });
        if (it != _pending.end()) {
            _pendingBytes -= it->bytes;
            _pending.erase(it);
        }
    }
    // Ownership has passed to the local pointer; left set, the entry's destructor would free the
    // surface a second time.
    entry._pending = nullptr;
    if (!surface) {
        entry.failed = true;
        LogWarning("Render", "picture '" + entry.path + "' could not be read again; drawn as a placeholder");
        return nullptr;
    }
    entry._texture = Upload(surface, true);
    SDL_FreeSurface(surface);
    return entry._texture;
}

SDL_Texture* TextureCache::AcquireGray(TextureEntry& entry) {
    entry._used = _generation;
    if (entry._gray || entry.failed || !_renderer) return entry._gray;
    // Decoded anew, since a waiting surface is kept for the colour upload and the loop below
    // overwrites its pixels.
    SDL_Surface* surface = LoadSurface(entry);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint8_t* p = row + 4 * x; // RGBA32 is R, G, B, A in memory order
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (76245 +
            // 500) / 1000 = 76, and white stays 255.
            const auto luma = static_cast<std::uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
            p[0] = p[1] = p[2] = luma;
        }
    }
    SDL_UnlockSurface(surface);
    entry._gray = Upload(surface, true);
    SDL_FreeSurface(surface);
    return entry._gray;
}

SDL_Texture* TextureCache::Placeholder() {
    if (_placeholder || !_renderer) return _placeholder;
    constexpr int Cells = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Cells, Cells, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const std::uint32_t magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const std::uint32_t dark = SDL_MapRGBA(s->format, 40, 40, 40, 255);
    for (int y = 0; y < Cells; ++y)
        for (int x = 0; x < Cells; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = ((x + y) % 2) ? dark : magenta;
    // One pixel per cell, so nearest sampling keeps the squares sharp when stretched. Clear and
    // ReleaseUnused leave this texture alone.
    _placeholder = Upload(s, false);
    SDL_FreeSurface(s);
    return _placeholder;
}

SDL_Texture* TextureCache::Dot() {
    if (_dot || !_renderer) return _dot;
    constexpr int Size = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // The half samples pixel centres, which keeps the disc symmetric: x = 0 gives -0.96875
            // and x = 31 gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / Size * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / Size * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Up to d = 0.75 the alpha is 1, at 0.875 it is 0.5, and from 1 outwards, corners
            // included, it is 0.
            const float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f); // solid inside, a quarter-radius fade
            static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255.0f));
        }
    _dot = Upload(s, true);
    SDL_FreeSurface(s);
    return _dot;
}

void TextureCache::FreeTextures(TextureEntry& entry) {
    if (entry._texture) SDL_DestroyTexture(entry._texture);
    if (entry._gray) SDL_DestroyTexture(entry._gray);
    entry._texture = entry._gray = nullptr;
}

// Counts pictures, so one with both a colour and a grey texture adds one. Entries stay in the map
// with their size.
std::size_t TextureCache::ReleaseUnused() {
    std::size_t freed = 0;
    for (auto& [key, entry] : _entries)
        if (entry->_used != _generation && (entry->_texture || entry->_gray)) {
            FreeTextures(*entry);
            ++freed;
        }
    // Every stamp is now out of date: a picture must be drawn again before the next call to keep
    // its textures.
    ++_generation;
    return freed;
}

// Compares the path and not the key, so an SVG is released at all its raster sizes.
void TextureCache::Release(const std::string& filePath) {
    for (auto& [key, entry] : _entries)
        if (entry->path == filePath) FreeTextures(*entry);
}

// A count of 1 means only the map holds the entry; the pending queue has weak pointers, which do
// not add to it.
void TextureCache::Clear() {
    FreeShapes();
    for (auto it = _entries.begin(); it != _entries.end();) {
        FreeTextures(*it->second);
        // Entries still held by sprites stay, so one file never has two entries (and two textures).
        it = it->second.use_count() == 1 ? _entries.erase(it) : std::next(it);
    }
}

// Shapes, the placeholder and the dot are not included.
std::size_t TextureCache::TextureCount() const {
    std::size_t n = 0;
    for (auto& [key, entry] : _entries)
        n += (entry->_texture ? 1 : 0) + (entry->_gray ? 1 : 0);
    return n;
}

} // namespace engine
