#pragma once
#include "core/dialogs/MobileSystemDialog.h"
#include "core/ui/AbstractButton.h"

#include <functional>

namespace core {

class ILocalizationController;
class ISystemDialogService;

// Asks by the system dialog whether to quit: "Yes" and a cancel quit, "No" lets the button ask again. One
// dialog at a time: until "No" is chosen, further presses do nothing.
class CloseAppButton : public AbstractButton {
public:
    // The localization, the dialog service and the engine's quit, those that are bound.
    void Inject(engine::Container& container) override;
    void SetServices(ILocalizationController* localization, ISystemDialogService* dialogs,
                     std::function<void()> quit);

    MobileSystemDialog CloseAppDialog();
    void CloseApp();
    void ClosePopup() { _isShowed = false; }
    bool IsShowed() const { return _isShowed; }

protected:
    void ButtonAction() override;

private:
    std::string Text(const char* key) const;

    ILocalizationController* _localizationController = nullptr;
    ISystemDialogService* _systemDialogService = nullptr;
    std::function<void()> _quit;
    bool _isShowed = false;
};

} // namespace core
