#pragma once
#include "core/files/JsonSettings.h"

#include <string>

namespace core {

// The packed resource "GraphicPlatforms/AtlasesData/{name}.x1" (or ".x2"): which atlas document stands for
// the atlas of that name and resolution, by resource path without ".json".
struct PlatformsAtlasData {
    std::string _spriteAtlas;

    const std::string& SpriteAtlas() const { return _spriteAtlas; }
    void Refresh(std::string spriteAtlas) { _spriteAtlas = std::move(spriteAtlas); }
};
CORE_JSON_RECORD(PlatformsAtlasData, _spriteAtlas)

} // namespace core
