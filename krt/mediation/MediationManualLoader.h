#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "krt/data/KrtEnums.h"

namespace core {
class IAdvertismentController;
}

namespace krt::mediation {

class MediationController;

// Reloads rewarded adverts by hand after a close without a reward, for a rewarded type that does not
// cache by itself.
class MediationManualLoader final : public engine::IInitializable {
public:
    // facade may be null: then nothing is listened to.
    MediationManualLoader(MediationController& controller, core::IAdvertismentController* facade)
        : _controller(controller), _facade(facade) {}

    void Initialize() override;
    void Load(AdType type);
    bool RewardReceived() const { return _rewardReceived; }

private:
    MediationController& _controller;
    core::IAdvertismentController* _facade;
    bool _rewardReceived = false;
    engine::Subscription _showed, _closed, _reward;
};

} // namespace krt::mediation
