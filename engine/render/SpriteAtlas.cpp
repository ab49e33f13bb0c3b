/*
 * Turns a JSON atlas document into named sprites and frame clips. Load parses a file and
 * FromDocument parses text already in memory; both pass the parsed object to Build with a function
 * that answers picture paths with textures. Build makes the sprites first and the clips after
 * them, because clip frames are looked up by name among the finished sprites. Afterwards the atlas
 * is only read, through const lookups that give null for an unknown name.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/Log.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace engine {

// The map compares with std::less<>, so a string_view is looked up without building a std::string.
SpritePtr SpriteAtlas::Find(std::string_view sprite) const {
    auto it = _sprites.find(sprite);
    return it == _sprites.end() ? nullptr : it->second;
}

SpriteAnimationClipPtr SpriteAtlas::FindClip(std::string_view clip) const {
    auto it = _clips.find(clip);
    return it == _clips.end() ? nullptr : it->second;
}

// The names are copies in the map's sorted order, not in the order of the document.
std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

namespace {

// Any other name, a misspelt one included, gives Loop without a log line.
ClipWrapMode WrapFromName(const std::string& name) {
    if (name == "once") return ClipWrapMode::Once;
    if (name == "pingpong") return ClipWrapMode::PingPong;
    return ClipWrapMode::Loop;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string name, const std::string& documentPath,
                                               float pixelsPerUnit, TextureCache& textures, int svgPixels) {
    std::ifstream in(documentPath, std::ios::binary);
    if (!in) {
        LogWarning("Render", "atlas document '" + documentPath + "' cannot be opened");
        return nullptr;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, so it has to be
    // tested before doc is used.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogWarning("Render", "atlas document '" + documentPath + "' is not a JSON object");
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(documentPath).parent_path();
    // The lambda holds folder and textures by reference. That works because Build calls it only
    // while it runs and does not keep it.
    return Build(std::move(name), doc, pixelsPerUnit, [&](const std::string& image) {
        return textures.Get((folder / image).string(), svgPixels);
    });
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromDocument(std::string name, std::string_view documentText,
                                                       std::string_view where, float pixelsPerUnit,
                                                       const ImageSource& images) {
    nlohmann::json doc = nlohmann::json::parse(documentText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        LogWarning("Render", "atlas document '" + std::string(where) + "' is not a JSON object");
        return nullptr;
    }
    return Build(std::move(name), doc, pixelsPerUnit, images);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Build(std::string name, const nlohmann::json& doc, float pixelsPerUnit,
                                                const ImageSource& images) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_name = std::move(name);
    // A density written in the document wins over the one the caller derived from the platform,
    // for every sprite of this atlas.
    if (doc.contains("pixelsPerUnit") && doc["pixelsPerUnit"].is_number())
        pixelsPerUnit = doc["pixelsPerUnit"].get<float>();

    // The document's own picture is asked for once and shared by the sprites that name none.
    std::shared_ptr<TextureEntry> shared;
    if (doc.contains("image") && doc["image"].is_string()) shared = images(doc["image"].get<std::string>());

    const auto& sprites = doc.contains("sprites") ? doc["sprites"] : nlohmann::json::object();
    for (auto it = sprites.begin(); sprites.is_object() && it != sprites.end(); ++it) {
        const nlohmann::json& s = it.value();
        if (!s.is_object()) continue;
        std::shared_ptr<TextureEntry> texture = shared;
        if (s.contains("image") && s["image"].is_string())
            texture = images(s["image"].get<std::string>());
        // Null means no picture was named or the source had none. A texture that exists but failed
        // to load passes here and is marked missing below.
        if (!texture) {
            LogWarning("Render", "atlas '" + atlas->_name + "': sprite '" + it.key() + "' has no image");
            continue;
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = it.key();
        sprite->texture = texture;
        // Both w and h are needed for a rect; with only one of them the whole picture is taken. x
        // and y default to 0.
        const bool hasRect = s.contains("w") && s.contains("h");
        sprite->rect = hasRect ? SDL_Rect{s.value("x", 0), s.value("y", 0), s.value("w", 0), s.value("h", 0)}
                               : SDL_Rect{0, 0, texture->width, texture->height};
        // A failed picture has no useful size, so the rect becomes one world unit square: 200
        // pixels at 200 per unit is 1.
        if (texture->failed && !hasRect) sprite->rect = {0, 0, static_cast<int>(pixelsPerUnit), static_cast<int>(pixelsPerUnit)};
        sprite->pivot = {s.value("pivotX", 0.5f), s.value("pivotY", 0.5f)};
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->border = {s.value("borderLeft", 0.0f), s.value("borderBottom", 0.0f), s.value("borderRight", 0.0f),
                          s.value("borderTop", 0.0f)};
        // The sprite's link back is weak: the atlas owns its sprites, and a shared pointer here
        // would make a cycle that is never freed.
        sprite->atlas = atlas;
        sprite->missing = texture->failed;
        atlas->_sprites.emplace(it.key(), std::move(sprite));
    }

    const auto& clips = doc.contains("clips") ? doc["clips"] : nlohmann::json::object();
    for (auto it = clips.begin(); clips.is_object() && it != clips.end(); ++it) {
        const nlohmann::json& c = it.value();
        if (!c.is_object()) continue;
        auto clip = std::make_shared<SpriteAnimationClip>();
        clip->name = it.key();
        clip->fps = c.value("fps", 12.0f);
        clip->wrapMode = WrapFromName(c.value("wrap", std::string("loop")));
        for (const auto& frame : c.value("frames", nlohmann::json::array())) {
            // Find sees only sprites that got past the checks above, so a frame naming a skipped
            // sprite counts as missing. It is left out and the clip keeps the others: c1, c2, c3
            // without c2 plays c1, c3.
            SpritePtr sprite = frame.is_string() ? atlas->Find(frame.get<std::string>()) : nullptr;
            if (sprite)
                clip->frames.push_back(std::move(sprite));
            else
                LogWarning("Render", "atlas '" + atlas->_name + "': clip '" + it.key() + "' names a missing frame");
        }
        // A clip is stored even when none of its frames were found, so FindClip can return one
        // with an empty frame list.
        atlas->_clips.emplace(it.key(), std::move(clip));
    }
    return atlas;
}

} // namespace engine
