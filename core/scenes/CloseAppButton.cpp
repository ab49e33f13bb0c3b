#include "core/scenes/CloseAppButton.h"

#include "core/dialogs/ISystemDialogService.h"
#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

void CloseAppButton::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    engine::Engine* engine = container.TryResolve<engine::Engine>();
    SetServices(container.TryResolve<ILocalizationController>(), container.TryResolve<ISystemDialogService>(),
                engine ? std::function<void()>([engine] { engine->Quit(); }) : nullptr);
}

void CloseAppButton::SetServices(ILocalizationController* localization, ISystemDialogService* dialogs,
                                 std::function<void()> quit) {
    _localizationController = localization;
    _systemDialogService = dialogs;
    _quit = std::move(quit);
}

std::string CloseAppButton::Text(const char* key) const {
    return _localizationController ? _localizationController->GetText(key) : std::string(key);
}

MobileSystemDialog CloseAppButton::CloseAppDialog() {
    // The dialog outlives scenes: it may answer after this button is gone, and a quit must still quit.
    engine::Ref<CloseAppButton> self(this);
    auto quit = [self, quitApp = _quit] {
        if (self)
            self->CloseApp();
        else if (quitApp)
            quitApp();
    };
    auto stay = [self] {
        if (self) self->ClosePopup();
    };
    return MobileSystemDialog(Text("Common.Allert.Attention"), Text("Common.Allert.CloseApp.Body"),
                              {MobileSystemDialogButton(Text("Common.Allert.CloseApp.Yes"), quit),
                               MobileSystemDialogButton(Text("Common.Allert.CloseApp.No"), stay)},
                              quit);
}

void CloseAppButton::ButtonAction() {
    if (_isShowed) return;
    if (!_systemDialogService) {
        engine::LogWarning("CloseAppButton", "no system dialog service: the quit question is not asked");
        return;
    }
    // Set before the show, in case the dialog answers at once; cleared again when nothing showed, so a
    // platform without the dialog does not lock the button for good.
    _isShowed = true;
    if (!_systemDialogService->Show(CloseAppDialog())) _isShowed = false;
}

void CloseAppButton::CloseApp() {
    engine::LogInfo("CloseAppButton", "quitting at the user's request");
    if (_quit) _quit();
}

} // namespace core
