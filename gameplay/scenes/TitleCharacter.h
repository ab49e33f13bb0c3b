#pragma once
#include "engine/Math.h"

namespace engine {
class Animator;
class Container;
class Transform;
class World;
} // namespace engine

namespace gameplay {

class CategoryGameplayController;

// The title character of the levels: a picture per pose and an animator with the states Idle (a gentle
// sway), Happy_1 (a hop), Happy_2 (a happy wiggle) and Wrong (a shake), entered by the triggers of the same
// names and each going back to Idle when done.
struct TitleCharacter {
    static constexpr const char* IdlePicture = "Characters/Murrel/Idle";
    static constexpr const char* HappyPicture = "Characters/Murrel/Happy";
    static constexpr const char* WrongPicture = "Characters/Murrel/Wrong";

    // `height` is the character's longer side in world units.
    static engine::Animator* Build(engine::World& world, engine::Container& container,
                                   engine::Transform& parent, float height);
    // The character of a level, down on the left `offsetPixels` from the corner, cheering for `gameplay`.
    static void Place(engine::World& world, engine::Container& container,
                      CategoryGameplayController& gameplay, engine::Vec2 offsetPixels, float height);
};

} // namespace gameplay
