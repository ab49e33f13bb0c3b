#pragma once

namespace core {

// Something over every scene that may take the back key before the scene does (the cross-promotion canvas,
// bound with the identifier "CrosspromoAdView"). The spelling is the system's own.
class IBackButtonListiner {
public:
    virtual ~IBackButtonListiner() = default;
    // Whether it wants the back key now.
    virtual bool ActivateForBackButton() const = 0;
    virtual void BackButtonClick() = 0;
};

} // namespace core
