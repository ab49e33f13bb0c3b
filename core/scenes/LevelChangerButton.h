/*
 * Two buttons that start a level change: one keeps a level fixed at construction, the other asks
 * for the current level at the press.
 */
#pragma once
#include "core/scenes/LevelId.h"
#include "core/ui/AbstractButton.h"

namespace core {

class LevelChanger;

// Loads a set level when pressed.
class LevelChangerButton : public AbstractButton {
public:
    LevelChangerButton(LevelChanger& levelChanger, LevelId levelId, bool withLoadScreen = true)
        : _levelCanger(levelChanger), _levelId(levelId), _withLoadScreen(withLoadScreen) {}
    LevelId GetLevelId() const { return _levelId; }

protected:
    void ButtonAction() override { LoadLevel(); }
    // Separate from ButtonAction so a derived button can put a step in between, as
    // HomeConfirmExitButton does with its question.
    virtual void LoadLevel();

private:
    // Held by reference and not owned: the changer must outlive the button.
    LevelChanger& _levelCanger;
    LevelId _levelId;
    bool _withLoadScreen;
};

// Reloads whichever level is active when it is pressed.
class LevelChangerReloadSceneButton : public AbstractButton {
public:
    explicit LevelChangerReloadSceneButton(LevelChanger& levelChanger, bool withLoadScreen = true)
        : _levelCanger(levelChanger), _withLoadScreen(withLoadScreen) {}

protected:
    void ButtonAction() override;

private:
    LevelChanger& _levelCanger;
    bool _withLoadScreen;
};

} // namespace core
