#pragma once
#include <functional>
#include <string>
#include <vector>

namespace core {

// One alert as the presenter draws it: the answers in order, each with its action, and the action of a
// cancel (back key, tap outside). Every action may be empty.
struct AlertDialogRequest {
    struct Button {
        std::string label;
        std::function<void()> onPress;
    };
    std::string title;
    std::string message;
    std::vector<Button> buttons;
    std::function<void()> onCancel;
};

// The alert facility the platform offers: the engine's in-engine dialog, non-blocking. It calls one action
// of the request on the main thread when the user answers and then forgets the request.
class IAlertDialogPresenter {
public:
    virtual ~IAlertDialogPresenter() = default;
    virtual void Present(AlertDialogRequest request) = 0;
};

} // namespace core
