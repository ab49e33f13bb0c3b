/*
 * Converts a system dialog into an alert request and hands it to the presenter. The button and
 * cancel callbacks share ownership of the dialog and of one answered flag, which is how they
 * exclude each other after Show has returned.
 */
#include "core/dialogs/AndroidSystemDialogService.h"

#include "engine/Log.h"

#include <memory>

namespace core {

bool AndroidSystemDialogService::Show(MobileSystemDialog dialog) {
    if (!_environment.IsAndroid()) return false;
    if (!_presenter) {
        engine::LogWarning("SystemDialog", "no alert presenter; not shown: " + dialog.TitleText());
        return false;
    }
    // The actions outlive this call: they run when the user answers.
    auto shown = std::make_shared<const MobileSystemDialog>(std::move(dialog));
    auto answered = std::make_shared<bool>(false);

    AlertDialogRequest request;
    request.title = shown->TitleText();
    request.message = shown->BodyText();
    for (std::size_t i = 0; i < shown->Buttons().size(); ++i)
        request.buttons.push_back({shown->Buttons()[i].ButtonLabel(), [shown, answered, i] {
                                       // The flag is set before the action runs, so an action that
                                       // triggers another answer cannot re-enter.
                                       if (*answered) return;
                                       *answered = true;
                                       shown->Buttons()[i].Action();
                                   }});
    request.onCancel = [shown, answered] {
        if (*answered) return;
        *answered = true;
        // Calling an empty std::function would throw, hence the check.
        if (shown->OnDissmiss()) shown->OnDissmiss()();
    };
    _presenter->Present(std::move(request));
    return true;
}

} // namespace core
