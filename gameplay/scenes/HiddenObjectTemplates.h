#pragma once
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Container;
class World;
} // namespace engine

namespace gameplay {

class GameplayItemsConfig;
class ItemsProgressBar;

// The hidden-object level's objects: one hidden item per name of the hidden-object sets (its picture, a
// flash outline for a wrong tap and its icon for the row), one gameplay per category (covers in front of
// the places, decoy covers elsewhere, particles, the title character), and the icon row itself.
struct HiddenObjectTemplates {
    static constexpr float ItemSize = 1.9f;
    static constexpr int IconPlaces = 5;

    static std::string GameplayPath(int categoryId);
    // Where covers stand with nothing behind them, in the gameplay object's units.
    static const std::vector<engine::Vec2>& DecoyCovers();
    static void Register(engine::World& world, const GameplayItemsConfig& config);
    static ItemsProgressBar& MakeProgressBar(engine::World& world, engine::Container& container,
                                             engine::Camera& camera);
};

} // namespace gameplay
