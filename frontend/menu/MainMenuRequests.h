#pragma once
#include "core/popups/IHomeExitPreparation.h"
#include "gameplay/level/ISelectCategoryRequest.h"

namespace engine {
class Container;
}

namespace gameplay {
class CurrentCycle;
}

namespace frontend {

// What the levels and popups ask of the menu before they load it: its category choice at once, and, when a
// level is left by its home button after enough finished chains, an interstitial on arrival.
class MainMenuRequests : public core::IHomeExitPreparation, public gameplay::ISelectCategoryRequest {
public:
    static constexpr int InterstitialAfterCycles = 3;

    explicit MainMenuRequests(gameplay::CurrentCycle& currentCycle) : _currentCycle(currentCycle) {}

    void PrepareHomeExit() override;
    void ForceShowSelectCategory() override;

    // Binds one instance under both ports in the application container.
    static void Install(engine::Container& container);

private:
    gameplay::CurrentCycle& _currentCycle;
};

} // namespace frontend
