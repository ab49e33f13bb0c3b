/*
 * A button whose action asks its popup for the next page. A derived button can override the
 * action, do its own work first and then call NextStage.
 */
#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Trackable.h"
#include "frontend/customization/CustomizationPopup.h"

namespace frontend {

// Moves the questionnaire on to its next page.
class CustomizationNextStageButton : public core::AbstractButton {
public:
    void SetWindow(CustomizationPopup* window) { _window = window; }

protected:
    void ButtonAction() override { NextStage(); }
    void NextStage() {
        if (_window) _window->GoToNextStage();
    }

private:
    engine::Ref<CustomizationPopup> _window;
};

} // namespace frontend
