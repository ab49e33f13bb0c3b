#pragma once
#include "engine/Math.h"
#include "gameplay/cycle/CategoryID.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace gameplay {

class BaseGameplayController;
class GameplayItemsConfig;

// The painting level's templates: one figure per item of the painting sets, drawn from the figure table
// "Gameplay/Painting/Figures" (each item's outline points, as fractions of its picture's longer side), and
// the level's gameplay per category with its backdrop, drawing place and shelf.
struct PaintingTemplates {
    static constexpr const char* FiguresResourcePath = "Gameplay/Painting/Figures";
    // The longer side of a figure being drawn, world units.
    static constexpr float FigureSize = 6.2f;
    // The longer side of a finished picture on the shelf.
    static constexpr float ShelfPictureSize = 1.3f;
    static constexpr int MinPoints = 3;

    using Figures = std::map<std::string, std::vector<engine::Vec2>>;
    // The figures that read; a bad entry is left out with a line in `errors`.
    static Figures ParseFigures(const nlohmann::json& json, std::vector<std::string>* errors);
    // A figure for an item the table lacks: a ring of points.
    static std::vector<engine::Vec2> RingFigure();

    static std::string GameplayPath(CategoryID category);
    static const std::vector<CategoryID>& Categories();
    static void Register(engine::World& world, const GameplayItemsConfig& config);
    static void AddGameplay(BaseGameplayController& controller);
};

} // namespace gameplay
