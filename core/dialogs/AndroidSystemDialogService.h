#pragma once
#include "core/debug/RuntimeEnvironment.h"
#include "core/dialogs/IAlertDialogPresenter.h"
#include "core/dialogs/ISystemDialogService.h"

namespace core {

// The platform's alert dialog on Android (and on the desktop build, which takes the Android branches);
// elsewhere nothing shows and no action ever runs. The first answer wins: a second press or a cancel
// after a press does nothing, so a caller's continuation runs at most once.
class AndroidSystemDialogService final : public ISystemDialogService {
public:
    // presenter may be null: dialogs are then only logged.
    AndroidSystemDialogService(RuntimeEnvironment environment, IAlertDialogPresenter* presenter)
        : _environment(environment), _presenter(presenter) {}

    bool Show(MobileSystemDialog dialog) override;

private:
    RuntimeEnvironment _environment;
    IAlertDialogPresenter* _presenter;
};

} // namespace core
