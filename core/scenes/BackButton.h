#pragma once
#include "core/scenes/AbstractSceneController.h"
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"

namespace core::scenes {

// A template scene's back button: it hands its click to the scene controller.
class BackButton : public AbstractButton {
public:
    explicit BackButton(AbstractSceneController* sceneController) : _sceneController(sceneController) {}

protected:
    void ButtonAction() override {
        if (AbstractSceneController* controller = _sceneController.Get()) controller->BackButtonAction();
    }

private:
    engine::Ref<AbstractSceneController> _sceneController;
};

} // namespace core::scenes
