#pragma once
#include <string>

namespace engine {
class Container;
class World;
} // namespace engine

namespace gameplay {

class BaseGameplayController;
class GameplayItemsConfig;

// The object templates of the select-right level: one bubble item per name of every select-right set, the
// puff of a popped item, and one gameplay per category that plays the level, with its two bubbles and the
// basket the right items go into.
struct SelectRightTemplates {
    static constexpr const char* WrongParticlesPath = "Gameplay/SelectRight/WrongPuff";
    static constexpr int BasketPlaces = 5;
    static std::string GameplayPath(int categoryId);
    static void Register(engine::World& world, const GameplayItemsConfig& config);
    // The scene's wrong-drop executor (bound in the scene container) and the gameplay templates of the
    // categories that play this level.
    static void AddGameplay(engine::World& world, engine::Container& sceneContainer,
                            BaseGameplayController& controller);
};

} // namespace gameplay
