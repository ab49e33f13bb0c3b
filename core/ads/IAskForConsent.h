#pragma once
#include "engine/Event.h"

namespace core {

// The advertising-consent store: whether the user was asked, and what they answered. It lives with the
// monetization SDK; the game layers (the start-up windows, the developer panel) reach it through here.
class IAskForConsent {
public:
    virtual ~IAskForConsent() = default;

    engine::Event<bool> OnConsentAnswer;

    virtual bool ConsentExists() const = 0;
    virtual bool ConsentResult() const = 0;
    virtual void SetConsentResult(bool result) = 0;
    virtual void ClearValues() = 0;
};

} // namespace core
