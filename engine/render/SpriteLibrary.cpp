/*
 * Answers requests for atlases, sprites, clips and loose pictures, loading each on first use and
 * remembering the result, misses included. GetSprite and GetClip go through GetAtlas, which first
 * asks the event's handlers, then looks in the atlas folder for the current platform, and at 2x
 * falls back to the 1x atlas. LoadAtlasDocument and GetImage use their own caches and skip the
 * event. Failed sprite and image lookups end in a placeholder, and WarnOnce keeps repeated
 * requests from repeating a log line.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/Log.h"
#include "engine/render/TextureCache.h"

#include <filesystem>

namespace engine {

SpriteLibrary::SpriteLibrary(TextureCache& textures, ResourcePathResolver resolver)
    : _textures(textures), _resolve(std::move(resolver)) {}

// No cache is dropped here. Atlas keys begin with the platform, so atlases of both densities can
// be held side by side.
void SpriteLibrary::SetAssetPlatform(std::string_view platform) {
    if (platform != "1x" && platform != "2x") {
        LogWarning("Render", "unknown asset platform '" + std::string(platform) + "'; keeping " + _platform);
        return;
    }
    _platform = std::string(platform);
}

void SpriteLibrary::WarnOnce(const std::string& key, const std::string& message) {
    // insert reports true only for a new key, so the set is both the test and the record. Callers
    // put prefixes such as "atlas/" or "clip/" on some keys to keep different messages apart.
    if (_warned.insert(key).second) LogWarning("Render", message);
}

SpriteAtlasPtr SpriteLibrary::LoadAtlas(std::string_view name, const std::string& platform) {
    // The key is also the path inside the atlas folder: "2x/Menu" becomes "Atlases/2x/Menu.json".
    const std::string key = platform + "/" + std::string(name);
    if (auto it = _atlases.find(key); it != _atlases.end()) return it->second;
    SpriteAtlasPtr atlas;
    const std::string resource = _atlasFolder + "/" + key + ".json";
    // An empty std::function throws when called, so a library without a resolver is treated as
    // finding no file.
    if (auto file = _resolve ? _resolve(resource) : std::nullopt) {
        // Density and SVG size grow together: with the default 256, 2x gives 200 pixels per unit
        // and 512 SVG pixels, which keeps the world size.
        const float scale = platform == "2x" ? 2.0f : 1.0f;
        atlas = SpriteAtlas::Load(std::string(name), *file, 100.0f * scale, _textures,
                                  static_cast<int>(static_cast<float>(_svgPixels) * scale));
    }
    // A null atlas is stored too, so a missing file is not searched for again until Clear.
    _atlases.emplace(key, atlas);
    return atlas;
}

SpriteAtlasPtr SpriteLibrary::LoadAtlasDocument(std::string_view name, std::string_view resourcePath,
                                               std::string_view platform) {
    if (platform != "1x" && platform != "2x") {
        LogWarning("Render", "atlas '" + std::string(name) + "': unknown asset platform '" + std::string(platform) + "'");
        return nullptr;
    }
    // The key holds platform and path but not the name: a second request for the same document
    // under another name returns the first atlas, with its first name.
    const std::string key = std::string(platform) + ":" + std::string(resourcePath);
    if (auto it = _documents.find(key); it != _documents.end()) return it->second;
    SpriteAtlasPtr atlas;
    const std::string resource = std::string(resourcePath) + ".json";
    if (auto file = _resolve ? _resolve(resource) : std::nullopt) {
        const float scale = platform == "2x" ? 2.0f : 1.0f;
        atlas = SpriteAtlas::Load(std::string(name), *file, 100.0f * scale, _textures,
                                  static_cast<int>(static_cast<float>(_svgPixels) * scale));
    } else {
        // Logged only when no file was found; an unreadable document has already been logged by
        // SpriteAtlas::Load.
        LogWarning("Render", "atlas '" + std::string(name) + "': no document '" + resource + "'");
    }
    _documents.emplace(key, atlas);
    return atlas;
}

// Turns the event into a plain return value: the handler's callback writes into a shared record,
// which is read once Raise returns.
SpriteAtlasPtr SpriteLibrary::RequestAtlas(std::string_view name) {
    const std::string key = _platform + "/" + std::string(name);
    if (auto it = _answered.find(key); it != _answered.end()) return it->second;
    struct Asking {
        bool open = true;
        SpriteAtlasPtr atlas;
    };
    // The callback shares ownership of this record, so a handler that keeps it and calls it later
    // still finds open to test after this method has returned.
    auto asking = std::make_shared<Asking>();
    const std::string atlasName(name);
    AtlasRequested.Raise(atlasName, [asking, atlasName](SpriteAtlasPtr atlas) {
        if (!asking->open) {
            LogWarning("Render", "atlas '" + atlasName + "' answered after its request; dropped");
            return;
        }
        // The first answer that is not null wins; a null one leaves room for another handler.
        if (atlas && !asking->atlas) asking->atlas = std::move(atlas);
    });
    asking->open = false;
    // An unanswered request is stored as null, so the handlers are not asked again for this atlas
    // and platform.
    _answered.emplace(key, asking->atlas);
    return asking->atlas;
}

SpriteAtlasPtr SpriteLibrary::GetAtlas(std::string_view name) {
    if (SpriteAtlasPtr answered = RequestAtlas(name)) return answered;
    SpriteAtlasPtr atlas = LoadAtlas(name, _platform);
    if (!atlas && _platform == "2x") {
        // Loaded under the key "1x/...", so it is the same atlas object a 1x request to the folder
        // would give.
        atlas = LoadAtlas(name, "1x");
        if (atlas) WarnOnce("2x/" + std::string(name), "no 2x atlas '" + std::string(name) + "'; the 1x one is used");
    }
    if (!atlas)
        WarnOnce("atlas/" + std::string(name),
                 "missing atlas '" + std::string(name) + "' (" + _platform + "); its sprites draw as placeholders");
    return atlas;
}

// When the whole atlas is missing, GetAtlas has already logged it, so no line is added for each
// sprite.
SpritePtr SpriteLibrary::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const std::string label = std::string(atlasName) + "/" + std::string(spriteName);
    if (SpriteAtlasPtr atlas = GetAtlas(atlasName)) {
        if (SpritePtr sprite = atlas->Find(spriteName)) {
            if (sprite->missing) WarnOnce(label, "missing picture '" + label + "': drawn as a placeholder");
            return sprite;
        }
        WarnOnce(label, "missing picture '" + label + "': drawn as a placeholder");
    }
    return Placeholder(label);
}

SpriteAnimationClipPtr SpriteLibrary::GetClip(std::string_view atlasName, std::string_view clipName) {
    SpriteAtlasPtr atlas = GetAtlas(atlasName);
    SpriteAnimationClipPtr clip = atlas ? atlas->FindClip(clipName) : nullptr;
    // Only a missing clip in an existing atlas is logged here; GetAtlas reports a missing atlas.
    if (!clip && atlas) {
        const std::string label = std::string(atlasName) + "/" + std::string(clipName);
        WarnOnce("clip/" + label, "missing clip '" + label + "'");
    }
    return clip;
}

SpritePtr SpriteLibrary::GetImage(std::string_view resourcePath) {
    if (auto it = _images.find(resourcePath); it != _images.end()) return it->second;
    const std::string label(resourcePath);
    SpritePtr result;
    auto file = _resolve ? _resolve(resourcePath) : std::nullopt;
    if (file) {
        const bool svg = TextureCache::IsSvg(*file);
        // Only an SVG follows the platform, as it can be rasterised at any size: 512 pixels at 200
        // per unit and 256 at 100 are both 2.56 units. Other pictures stay at 100 pixels per unit.
        const float scale = svg ? PlatformScale() : 1.0f;
        auto entry = _textures.Get(*file, static_cast<int>(static_cast<float>(_svgPixels) * scale));
        if (!entry->failed) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = label;
            sprite->texture = entry;
            sprite->rect = {0, 0, entry->width, entry->height};
            sprite->pixelsPerUnit = 100.0f * scale;
            result = sprite;
        }
    }
    if (!result) {
        WarnOnce(label, "missing picture '" + label + "': drawn as a placeholder");
        result = Placeholder(label);
    }
    // The placeholder is cached as well, so a picture that turns up later is not noticed before
    // Clear.
    _images.emplace(label, result);
    return result;
}

// The Sprite defaults do the rest: no texture, and 100 pixels at 100 per unit, so one world unit
// square.
SpritePtr SpriteLibrary::Placeholder(std::string_view label) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(label);
    sprite->missing = true;
    return sprite;
}

// Sprites held elsewhere keep their textures through shared pointers, but their weak atlas link
// expires once nothing else holds the atlas. Warnings can be logged and handlers asked again.
void SpriteLibrary::Clear() {
    _atlases.clear();
    _answered.clear();
    _documents.clear();
    _images.clear();
    _warned.clear();
}

ResourcePathResolver SpriteLibrary::FolderResolver(std::vector<std::string> roots) {
    return [roots = std::move(roots)](std::string_view resourcePath) -> std::optional<std::string> {
        // The empty extension comes first, so a path that already carries one, such as
        // "Menu.json", is tried as it stands.
        static const char* const Extensions[] = {"", ".png", ".jpg", ".jpeg", ".svg"};
        std::error_code ec;
        // Roots are the outer loop: an apple.svg in the first root beats an apple.png in the
        // second.
        for (const auto& root : roots)
            for (const char* ext : Extensions) {
                std::filesystem::path p = std::filesystem::path(root) / (std::string(resourcePath) + ext);
                // The error_code overload makes an unreadable path count as no match instead of
                // throwing.
                if (std::filesystem::is_regular_file(p, ec)) return p.string();
            }
        return std::nullopt;
    };
}

} // namespace engine
