#pragma once

namespace core {

// What must be set before a confirmed leave from a level reaches the menu (the menu's forced category
// choice, and its interstitial after enough finished chains). Bound by the layer that owns those flags;
// without it the leave only loads the level.
class IHomeExitPreparation {
public:
    virtual ~IHomeExitPreparation() = default;
    virtual void PrepareHomeExit() = 0;
};

} // namespace core
