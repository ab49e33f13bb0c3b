#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimationClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct TextureEntry;

class TextureCache;

// Sprites (and frame clips) by name, read from a small JSON document of ours next to its picture:
//   {"image": "Menu.png",
//    "sprites": {"apple": {"x": 0, "y": 0, "w": 64, "h": 64, "pivotX": 0.5, "pivotY": 0.5,
//                          "borderLeft": 8, "borderBottom": 8, "borderRight": 8, "borderTop": 8}},
//    "clips": {"Circle": {"fps": 12, "wrap": "loop", "frames": ["c1", "c2"]}}}
// x, y are the top left corner of the rect in the picture (as image editors show it); the pivot is
// normalised with its origin at the bottom left (0.5, 0.5 when left out). A sprite may name an "image" of
// its own (a collection of loose pictures); without x, y, w, h it is the whole picture. Picture paths are
// relative to the document's folder. "wrap" is "loop", "once" or "pingpong".
class SpriteAtlas {
public:
    const std::string& Name() const { return _name; }
    SpritePtr Find(std::string_view sprite) const;
    SpriteAnimationClipPtr FindClip(std::string_view clip) const;
    std::vector<std::string> SpriteNames() const;
    std::size_t Count() const { return _sprites.size(); }

    // Null (and a log line) when the document is missing or not valid JSON; bad entries log and are skipped.
    static std::shared_ptr<SpriteAtlas> Load(std::string name, const std::string& documentPath,
                                             float pixelsPerUnit, TextureCache& textures, int svgPixels);

    // The picture an atlas document names, by its relative path; null when there is none.
    using ImageSource = std::function<std::shared_ptr<TextureEntry>(const std::string& image)>;
    // An atlas from document text held elsewhere (a content bundle); `where` names it in log lines.
    static std::shared_ptr<SpriteAtlas> FromDocument(std::string name, std::string_view documentText,
                                                     std::string_view where, float pixelsPerUnit,
                                                     const ImageSource& images);

private:
    static std::shared_ptr<SpriteAtlas> Build(std::string name, const nlohmann::json& doc, float pixelsPerUnit,
                                              const ImageSource& images);

    std::string _name;
    std::map<std::string, SpritePtr, std::less<>> _sprites;
    std::map<std::string, SpriteAnimationClipPtr, std::less<>> _clips;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

} // namespace engine
