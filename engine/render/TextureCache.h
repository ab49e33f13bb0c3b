#pragma once
#include "engine/Trackable.h"
#include "engine/render/ShapeSurfaces.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One picture file. Its size is known as soon as it is asked for (from an SVG's root element, else by decoding); its GPU textures come and go with the
// cache (released, cleared, loaded again on the next draw). Only the cache creates or destroys them.
struct TextureEntry {
    TextureEntry() = default;
    TextureEntry(const TextureEntry&) = delete;
    TextureEntry& operator=(const TextureEntry&) = delete;
    ~TextureEntry();

    std::string path;
    int svgPixels = 0; // SVG pictures are rasterised with their longer side this long
    int width = 0, height = 0;
    bool failed = false;
    // A picture held in memory (from a content bundle) instead of a file; decoded again from these bytes.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;

private:
    friend class TextureCache;
    SDL_Surface* _pending = nullptr; // decoded for its size, not uploaded yet
    SDL_Texture* _texture = nullptr;
    SDL_Texture* _gray = nullptr;
    std::uint64_t _used = 0; // the cache's generation when last drawn
};

// Textures by file path. PNG, JPEG and SVG through SDL_image. Works without a renderer (sizes only), so
// sprites can be made where nothing is drawn. A picture that cannot be read logs once and stays failed.
// Its life token tells texture owners elsewhere whether the renderer may still be asked to free theirs.
class TextureCache : public Trackable {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache() override;

    SDL_Renderer* GetRenderer() const { return _renderer; }

    std::shared_ptr<TextureEntry> Get(const std::string& filePath, int svgPixels = 0);
    // A PNG or JPEG held in memory, under a name of the caller's ("bundle:hd-graphics/Menu.png") that no
    // file path can take; the bytes are shared, not copied. Logs once and stays failed when unreadable.
    std::shared_ptr<TextureEntry> GetFromMemory(const std::string& name,
                                                std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    // The GPU texture, uploaded on first use; null when the picture failed or there is no renderer.
    SDL_Texture* Acquire(TextureEntry& entry);
    // A grey copy made on the CPU from the file, on first use (alpha kept, Rec. 601 luma).
    SDL_Texture* AcquireGray(TextureEntry& entry);
    // A checker drawn for missing pictures.
    SDL_Texture* Placeholder();
    // A white disc with a soft edge, for particles without a sprite.
    SDL_Texture* Dot();
    // The texture of a drawn shape, made on first use and shared by every equal shape. Valid until the next
    // TrimShapes, which frees the least recently drawn shapes beyond the byte budget, never those of the
    // frame before it.
    SDL_Texture* AcquireShape(const Shape& shape);
    void TrimShapes();
    void SetShapeBudget(std::size_t bytes) { _shapeBudget = bytes; }
    // Bytes of decoded pictures kept for their first upload; beyond it the oldest are decoded again if drawn.
    void SetPendingBudget(std::size_t bytes) { _pendingBudget = bytes; }
    std::size_t PendingBytes() const { return _pendingBytes; }
    std::size_t ShapeTextures() const { return _shapes.size(); }

    // Frees the GPU memory of every picture not drawn since the last call (the scene before), and starts
    // counting again; the count of textures freed. A picture freed and drawn again is loaded again.
    std::size_t ReleaseUnused();
    // Frees the GPU memory of a file; the next draw loads it again.
    void Release(const std::string& filePath);
    // Frees every texture and forgets the entries nobody holds any more.
    void Clear();
    std::size_t TextureCount() const;

    static bool IsSvg(std::string_view path);
    // Decodes a picture into RGBA32; null with SDL's error on failure.
    static SDL_Surface* LoadSurface(const std::string& path, int svgPixels);
    static SDL_Surface* LoadSurface(const TextureEntry& entry);

private:
    static std::string Key(const std::string& path, int svgPixels);
    // Decodes the entry for its size and keeps it under `key`; a picture that cannot be read logs once.
    std::shared_ptr<TextureEntry> Add(std::string key, std::shared_ptr<TextureEntry> entry);
    static void FreeTextures(TextureEntry& entry);
    SDL_Texture* Upload(SDL_Surface* surface, bool smooth);

    SDL_Renderer* _renderer;
    std::unordered_map<std::string, std::shared_ptr<TextureEntry>> _entries;
    SDL_Texture* _placeholder = nullptr;
    SDL_Texture* _dot = nullptr;
    struct ShapeTexture {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<Shape, ShapeTexture, ShapeHash> _shapes;
    std::size_t _shapeBytes = 0, _shapeBudget = 32u << 20;
    std::uint64_t _shapeUses = 0, _lastFrameStart = 0;
    std::uint64_t _generation = 1;
    void FreeShapes();
    struct Pending {
        std::weak_ptr<TextureEntry> entry;
        SDL_Surface* surface;
        std::size_t bytes;
    };
    std::deque<Pending> _pending; // oldest first
    std::size_t _pendingBytes = 0, _pendingBudget = 24u << 20;
    void KeepPending(const std::shared_ptr<TextureEntry>& entry);
};

} // namespace engine
