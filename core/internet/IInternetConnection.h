#pragma once
#include "core/internet/LostInternetMessage.h"

#include <functional>

namespace core {

// Asked before anything that needs the network; says so in a dialog when there is none.
class IInternetConnection {
public:
    virtual ~IInternetConnection() = default;

    // The device's reported state, taken anew at each call; nothing is sent.
    virtual bool IsInternetExists() const = 0;
    // Without a connection: onFail, then the lost-internet dialog of messageType. With one: onSuccess.
    // Either runs inside the call; both may be empty.
    virtual void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                                 LostInternetMessage messageType) = 0;
    // Returns at once; onClose runs when the user answers (never where no dialog shows).
    virtual void ShowLostInternetMessage(LostInternetMessage messageType, std::function<void()> onClose) = 0;
};

} // namespace core
