#pragma once
#include <string_view>

namespace core {

// The level voice queue as the push popup uses it; the gameplay layer binds it over its voice manager.
class IPopupVoice {
public:
    virtual ~IPopupVoice() = default;
    virtual void ResetQueue() = 0;
    virtual void ForceStopVoice() = 0;
    virtual void PlayVoice(std::string_view key, int priority) = 0;
};

} // namespace core
