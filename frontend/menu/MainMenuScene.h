#pragma once
#include "gameplay/cycle/CategoryID.h"

#include <string>

namespace engine {
class Container;
class World;
} // namespace engine

namespace frontend {

class MainMenuController;

// Builds the main menu: the menu camera over the meadow, the title, the play button beside the title
// character's start train, the carriage train of the category screen with its arrows and back button,
// and the menu's state machine and back key. Other parts of the menu (the questionnaire, the side
// buttons) find their places through the objects named here.
struct MainMenuScene {
    static constexpr float CameraSize = 5; // half the visible height: 10 units on every screen
    static constexpr float TrackY = -3.7f;
    static constexpr float CarriageWidth = 6.2f;
    static constexpr float StartTrainScale = 0.8f;
    static constexpr float StartTrainX = -3.9f;
    static constexpr float PlayButtonSize = 3.4f;
    // Objects the other menu parts attach to.
    static constexpr const char* ControllerObject = "MainMenuController";
    static constexpr const char* MainMenuUIObject = "MainMenuUI";
    static constexpr const char* ChooseCategoryUIObject = "ChooseCategoryUI";

    static MainMenuController& Build(engine::World& world, engine::Container& sceneContainer);

    // The text key of a category's name.
    static std::string CategoryNameKey(gameplay::CategoryID category);
    static std::string CarriagePicture(gameplay::CategoryID category);
};

} // namespace frontend
