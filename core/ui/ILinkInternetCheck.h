#pragma once
#include <functional>

namespace core {

// What a link button asks before it opens its link: the internet-connection service's CheckConnection (that
// service implements it, or an adapter over it does). Without a connection: onFail, then the lost-internet
// dialog of `lostInternetMessage`; with one: onSuccess. Either runs inside the call; both may be empty.
class ILinkInternetCheck {
public:
    // The lost-internet message kinds by value, as the internet-connection service numbers them.
    static constexpr int MessageNone = 0;
    static constexpr int MessageTransition = 3;

    virtual ~ILinkInternetCheck() = default;
    virtual void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                                 int lostInternetMessage) = 0;
};

} // namespace core
