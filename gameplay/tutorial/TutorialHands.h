#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace gameplay {

// The two hand templates every hint scheduler uses unless told otherwise: a tapping hand (with
// TapTutorialAnimation) and a dragging hand (a DragTutorialAnimator). Our own pictures, at
// "Gameplay/Tutorial/TapHand" and "Gameplay/Tutorial/DragHand"; a labelled placeholder where they are not
// built.
struct TutorialHands {
    static constexpr std::string_view TapHandPath = "Gameplay/Tutorial/TapHandTemplate";
    static constexpr std::string_view DragHandPath = "Gameplay/Tutorial/DragHandTemplate";
    static constexpr std::string_view TapHandPicture = "Gameplay/Tutorial/TapHand";
    static constexpr std::string_view DragHandPicture = "Gameplay/Tutorial/DragHand";
    static constexpr float HandSize = 2.0f; // world units, the longer side

    static void Register(engine::World& world);
};

} // namespace gameplay
