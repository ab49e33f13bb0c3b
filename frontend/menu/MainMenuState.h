#pragma once

namespace frontend {

// The screens of the main menu and the rides between them.
enum class MainMenuState {
    PlayButton = 0,
    TransitionToChooseCategory = 1,
    ChooseCategory = 2,
    TransitionToPlayButton = 3,
    WaitForCategoriesChange = 4,
};

} // namespace frontend
