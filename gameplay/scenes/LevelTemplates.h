#pragma once
#include <string>

namespace engine {
class World;
}

namespace gameplay {

class GameplayItemsConfig;

// The object templates of the level scenes, made from the item-set table: one background per table entry,
// one tap item per name of every familiarization set, one familiarization gameplay per category, and the
// celebration's particles.
struct LevelTemplates {
    static constexpr const char* FamiliarizationItemPrefix = "Gameplay/Familiarization/Items/";
    static std::string FamiliarizationGameplayPath(int categoryId);
    static void Register(engine::World& world, const GameplayItemsConfig& config);
};

} // namespace gameplay
