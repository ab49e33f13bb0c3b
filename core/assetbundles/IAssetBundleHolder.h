#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"

#include <string_view>

namespace core {

// Content downloaded in bundles: voice clips of a language and the 2x atlases. The app's packed content
// never depends on it; nothing is bound in a normal run.
class IAssetBundleHolder {
public:
    virtual ~IAssetBundleHolder() = default;
    // An empty clip when no bundle holds `path`.
    virtual engine::AudioClip LoadAudioClip(std::string_view path) = 0;
    // Null when no bundle holds the atlas `atlasName` ("Menu.x2").
    virtual engine::SpriteAtlasPtr LoadSpriteAtlas(std::string_view atlasName) = 0;
    virtual void Log(std::string_view text) = 0;
};

} // namespace core
