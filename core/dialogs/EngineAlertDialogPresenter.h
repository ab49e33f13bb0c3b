#pragma once
#include "core/dialogs/IAlertDialogPresenter.h"
#include "engine/ui/AlertDialog.h"

namespace core {

// The desktop's alert facility: the engine's own dialog, drawn over every scene.
class EngineAlertDialogPresenter : public IAlertDialogPresenter {
public:
    explicit EngineAlertDialogPresenter(engine::AlertDialog& dialog) : _dialog(dialog) {}

    void Present(AlertDialogRequest request) override {
        engine::AlertDialogSpec spec;
        spec.title = std::move(request.title);
        spec.body = std::move(request.message);
        for (auto& b : request.buttons) spec.buttons.push_back({std::move(b.label), std::move(b.onPress)});
        spec.dismissAction = std::move(request.onCancel);
        _dialog.Show(std::move(spec));
    }

private:
    engine::AlertDialog& _dialog;
};

} // namespace core
