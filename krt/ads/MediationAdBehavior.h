#pragma once
#include "engine/Component.h"
#include "krt/ads/IAdBehavior.h"

#include <mutex>
#include <string>

namespace krt {

// The mediation's provider behind the advert facade. The mediation core that fills it (holders of loaded
// zones per advert type) does not exist yet, so it holds none: nothing is available and nothing shows, a
// banner included. The relays are what the network adapters call, on whatever thread their SDK calls back
// on; each raises the provider event of the same name there.
class MediationAdBehavior final : public engine::Component, public IAdBehavior {
public:
    bool Initiated() const override { return false; }
    void Init() override {}
    bool IsAvailable(core::AdType) override { return false; }
    void Show(core::AdType, const std::string&) override {}
    void Hide(core::AdType) override {}
    void SetBannerPause(bool) override {}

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
    // Written by Show on the main thread, read by the relays on the networks' threads.
    mutable std::mutex _tagMutex;
    std::string _lastShowTag;
};

} // namespace krt
