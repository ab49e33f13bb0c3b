/*
 * Makes the pictures of the level scenes: a new child object gets a sprite looked up by resource
 * path, then one uniform scale that brings its longer side to the asked size.
 */
#include "gameplay/scenes/LevelArt.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace gameplay {

float LevelArt::FitScale(const engine::SpriteRenderer& sprite, float size) {
    const engine::Vec2 s = sprite.Size();
    const float longer = std::max(s.x, s.y);
    // A sprite of 4 by 2 fitted to 2.5 gets 0.625 and shows as 2.5 by 1.25; one without a size
    // keeps scale 1 instead of dividing by zero.
    return longer > 0 ? size / longer : 1.0f;
}

engine::SpriteRenderer* LevelArt::Picture(engine::World& world, engine::Container& container,
                                          engine::Transform& parent, std::string_view resourcePath,
                                          float size, std::string name) {
    auto* render = container.TryResolve<engine::RenderSystem>();
    // Leaves before the object is created, so no empty child stays under the parent.
    if (!render) return nullptr;
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(render->Sprites().GetImage(resourcePath));
    const float scale = FitScale(sprite, size);
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return &sprite;
}

} // namespace gameplay
