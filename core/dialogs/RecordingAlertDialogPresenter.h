#pragma once
#include "core/dialogs/IAlertDialogPresenter.h"

#include <cstddef>
#include <vector>

namespace core {

// Keeps every alert it is given, so tests and scripted runs can read them and answer. It enforces nothing
// on purpose: a test may press twice to see what the service does with a second answer.
class RecordingAlertDialogPresenter final : public IAlertDialogPresenter {
public:
    void Present(AlertDialogRequest request) override { _shown.push_back(std::move(request)); }

    const std::vector<AlertDialogRequest>& Shown() const { return _shown; }
    const AlertDialogRequest& Last() const { return _shown.back(); }

    // The action is copied first: it may show another alert, which grows the list.
    void Press(std::size_t dialog, std::size_t button) const {
        if (auto action = _shown.at(dialog).buttons.at(button).onPress) action();
    }
    void Cancel(std::size_t dialog) const {
        if (auto action = _shown.at(dialog).onCancel) action();
    }

private:
    std::vector<AlertDialogRequest> _shown;
};

} // namespace core
