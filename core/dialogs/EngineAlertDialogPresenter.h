/*
 * Adapts an alert request to the engine's dialog by moving its texts and callbacks into the
 * engine's content type. Button order is kept, and the cancel action becomes the dismiss action.
 */
#pragma once
#include "core/dialogs/IAlertDialogPresenter.h"
#include "engine/ui/AlertDialog.h"

namespace core {

// The desktop's alert facility: the engine's own dialog, drawn over every scene.
class EngineAlertDialogPresenter : public IAlertDialogPresenter {
public:
    explicit EngineAlertDialogPresenter(engine::AlertDialog& dialog) : _dialog(dialog) {}

    void Present(AlertDialogRequest request) override {
        engine::AlertDialogContent content;
        content.title = std::move(request.title);
        content.body = std::move(request.message);
        for (auto& b : request.buttons) content.buttons.push_back({std::move(b.label), std::move(b.onPress)});
        content.dismissAction = std::move(request.onCancel);
        _dialog.Show(std::move(content));
    }

private:
    // Held by reference, so the dialog must outlive this presenter.
    engine::AlertDialog& _dialog;
};

} // namespace core
