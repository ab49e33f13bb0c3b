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

class BaseGameplayController;
class GameplayItemsConfig;
class ItemsProgressBar;

// The hopping level's scene content: one hexagon template per item name of the hopping sets, one board per
// category that plays the level, and the row of icons at the top of the screen.
struct RinkleTemplates {
    static constexpr float HexagonRadius = 1.2f; // centre to vertex, world units
    static constexpr float IconSpacing = 1.05f;
    static constexpr int IconPlaces = 5;

    static std::string GameplayPath(int categoryId);
    static void Register(engine::World& world, const GameplayItemsConfig& config);
    // The board's places by row and column, in board order (row by row, left to right).
    static std::vector<engine::Vec2> BoardPlaces();
    // Each path as indexes into BoardPlaces, from the first hop to the last.
    static std::vector<std::vector<int>> BoardPaths();
    static engine::Vec2 StartPlace();
    static engine::Vec2 FinishPlace();

    // The scene's parts: the icon row instead of the stretching bar, and a board per category.
    static ItemsProgressBar& MakeProgressBar(engine::World& world, engine::Container& c,
                                             engine::Camera& camera);
    static void AddCategories(BaseGameplayController& controller);
};

} // namespace gameplay
