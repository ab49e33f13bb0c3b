#pragma once
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimationClip.h"
#include "engine/render/SpriteAtlas.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextureCache;

// Finds the file of a resource path. The path may carry an extension (".json" for atlas documents);
// without one, the resolver picks the picture file (.png, .jpg, .jpeg, .svg). Empty when there is none.
using ResourcePathResolver = std::function<std::optional<std::string>(std::string_view resourcePath)>;

// Sprites by atlas and name in the current asset platform, and loose pictures by resource path. Never
// answers with nothing: a missing picture gives a placeholder sprite (and one log line per path), so the
// game runs without its generated art.
//
// Atlases live at "<atlas folder>/<platform>/<name>.json" ("Atlases/2x/Menu.json"). A 1x atlas has 100
// pixels per unit and a 2x atlas 200, so a sprite has the same world size on both. When the 2x atlas is
// missing the 1x one is used. SVG pictures are rasterised at SvgPixels() (doubled at 2x) for their longer side.
//
// Before its own folder, the library asks AtlasRequested once per atlas and platform: a handler that knows
// where the atlas lives answers through the callback while the event runs. An answer given after the raise
// comes too late and is dropped with a log line; no answer leaves the folder lookup above.
class SpriteLibrary {
public:
    using AtlasAnswer = std::function<void(SpriteAtlasPtr)>;

    SpriteLibrary(TextureCache& textures, ResourcePathResolver resolver);

    // "1x" or "2x"; anything else logs and keeps the current one. Sprites already handed out keep theirs.
    void SetAssetPlatform(std::string_view platform);
    const std::string& AssetPlatform() const { return _platform; }
    float PlatformScale() const { return _platform == "2x" ? 2.0f : 1.0f; }
    void SetAtlasFolder(std::string folder) { _atlasFolder = std::move(folder); }
    void SetSvgPixels(int pixels) { _svgPixels = pixels > 0 ? pixels : 1; }
    int SvgPixels() const { return _svgPixels; }

    // Null (and one log line) when no atlas of that name exists.
    SpriteAtlasPtr GetAtlas(std::string_view name);
    SpritePtr GetSprite(std::string_view atlas, std::string_view sprite);
    // Null (and one log line) when the atlas or the clip is missing.
    SpriteAnimationClipPtr GetClip(std::string_view atlas, std::string_view clip);
    // A loose picture by resource path ("Sprites/Items/apple"), 100 pixels per unit (SVG: its own scale).
    SpritePtr GetImage(std::string_view resourcePath);
    // The sprite drawn for a picture that is not there; labelled with what was asked for.
    SpritePtr Placeholder(std::string_view label);

    // An atlas document by resource path ("Pictures/Menu" for "Pictures/Menu.json") at the pixel density of
    // `platform` ("1x" or "2x"), under `name`. Null, with one log line, when it is missing or unreadable.
    SpriteAtlasPtr LoadAtlasDocument(std::string_view name, std::string_view resourcePath, std::string_view platform);

    Event<std::string_view, const AtlasAnswer&> AtlasRequested;

    // Forgets every atlas and picture; sprites already handed out stay valid.
    void Clear();

    // A resolver over folders: the first of root/path, root/path + picture extension that exists.
    static ResourcePathResolver FolderResolver(std::vector<std::string> roots);

private:
    SpriteAtlasPtr LoadAtlas(std::string_view name, const std::string& platform);
    SpriteAtlasPtr RequestAtlas(std::string_view name);
    void WarnOnce(const std::string& key, const std::string& message);

    TextureCache& _textures;
    ResourcePathResolver _resolve;
    std::string _platform = "1x";
    std::string _atlasFolder = "Atlases";
    int _svgPixels = 256;
    std::map<std::string, SpriteAtlasPtr, std::less<>> _atlases; // "2x/Menu"; null remembers a miss
    std::map<std::string, SpriteAtlasPtr, std::less<>> _answered; // "2x/Menu"; null: asked, not answered
    std::map<std::string, SpriteAtlasPtr, std::less<>> _documents; // "2x:Pictures/Menu"
    std::map<std::string, SpritePtr, std::less<>> _images;
    std::set<std::string, std::less<>> _warned;
};

} // namespace engine
