#pragma once
#include <functional>
#include <string>
#include <utility>

namespace core {

// A labelled answer of a system dialog.
class MobileSystemDialogButton {
public:
    MobileSystemDialogButton(std::string buttonLabel, std::function<void()> action)
        : _buttonLabel(std::move(buttonLabel)), _action(std::move(action)) {}

    const std::string& ButtonLabel() const { return _buttonLabel; }
    bool HasAction() const { return static_cast<bool>(_action); }
    // Runs the action when there is one.
    void Action() const {
        if (_action) _action();
    }

private:
    std::string _buttonLabel;
    std::function<void()> _action;
};

} // namespace core
