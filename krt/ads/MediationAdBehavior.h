#pragma once
#include "engine/Component.h"
#include "krt/ads/IAdBehavior.h"

#include <functional>
#include <mutex>
#include <string>

namespace krt::mediation {
class MediationController;
}

namespace krt {

// The mediation's provider behind the advert facade: availability and shows go to the controller's
// holders (none before the mediation starts). The relays are what the network adapters call, on whatever
// thread their SDK calls back on; each raises the provider event of the same name there.
class MediationAdBehavior final : public engine::Component, public IAdBehavior {
public:
    // The controller is looked up on first use (it is made after this eager provider).
    void SetController(mediation::MediationController* controller) { _controller = controller; }
    void SetControllerLookup(std::function<mediation::MediationController*()> lookup) { _lookup = std::move(lookup); }

    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(core::AdType type) override;
    // A full-screen show that finds no loaded zone reports a failed show in the next frame, so no caller
    // waits for a close that never comes.
    void Show(core::AdType type, const std::string& tag) override;
    void Hide(core::AdType type) override;
    void SetBannerPause(bool paused) override;

    void Loaded(const std::string& id, core::AdType type) { OnLoaded.Raise(id, type); }
    void FailedLoad(const std::string& id, core::AdType type, const std::string& error) {
        OnFailedLoad.Raise(id, type, error);
    }
    void Closed(const std::string& id, core::AdType type) { OnClosed.Raise(id, type); }
    void Finished(const std::string& id, core::AdType type) { OnFinished.Raise(id, type); }
    void FailedShowed(const std::string& id, core::AdType type) { OnFailedShowed.Raise(id, type); }
    void Clicked(const std::string& id, core::AdType type) { OnClicked.Raise(id, type); }
    // Carry the tag of the last interstitial or rewarded show, whatever the network passes.
    void Showed(const std::string& id, core::AdType type) { OnShowed.Raise(id, type, LastShowTag()); }
    void RewardRecieved(const std::string& id, const std::string& /*networkTag*/) {
        OnRewardRecieved.Raise(id, LastShowTag());
    }

    std::string LastShowTag() const {
        std::lock_guard lock(_tagMutex);
        return _lastShowTag;
    }

private:
    mediation::MediationController* Controller();

    mediation::MediationController* _controller = nullptr;
    std::function<mediation::MediationController*()> _lookup;
    // Written by Show on the main thread, read by the relays on the networks' threads.
    mutable std::mutex _tagMutex;
    std::string _lastShowTag;
};

} // namespace krt
