#pragma once
#include "core/sprites/UniversalSprite.h"
#include "engine/GameObject.h"
#include "engine/render/TextureRenderer.h"

namespace core {

// The universal sprite of a picture drawn in code (a backdrop, a panel): colour and alpha like any sprite;
// it has no sprite names to switch between.
class TextureUniversalSprite : public UniversalSprite {
public:
    using UniversalSprite::UniversalSprite;
    void SetSprite(std::string_view) override {}

protected:
    engine::Renderer* Target() const override {
        if (!_texture) _texture = Owner().GetComponent<engine::TextureRenderer>();
        return _texture.Get();
    }

private:
    mutable engine::Ref<engine::TextureRenderer> _texture;
};

} // namespace core
