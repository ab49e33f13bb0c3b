#pragma once
#include "krt/mediation/AbstractAdsZone.h"
#include "krt/mediation/adapters/StandInAdapter.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace krt::mediation {

// What a stand-in zone shares with the network's callbacks: they act only while the zone lives, and a
// load answer only for the load it belongs to (a dispose or a new load makes older answers stale).
struct StandInZoneState {
    std::mutex mutex;
    bool alive = true;
    std::uint64_t generation = 0;
    std::atomic<bool> loaded{false};
};

template <class TKind> class StandInZone : public AbstractAdsZone<TKind> {
public:
    StandInZone(StandInAdapter& adapter, const data::MediationZoneData& record, AdType type)
        : AbstractAdsZone<TKind>(adapter, record, type), _standIn(adapter) {}
    ~StandInZone() override {
        std::lock_guard lock(_state->mutex);
        _state->alive = false;
    }

    bool IsLoaded() const override { return _state->loaded.load(); }
    void Load() override;
    void Dispose() override {
        std::lock_guard lock(_state->mutex);
        ++_state->generation;
        _state->loaded = false;
        this->_isLoadingInProgress = false;
    }

protected:
    // Runs f under the zone's lock while the zone lives (and, for a load, while the load is current).
    template <class F> auto Guard(F f, bool loadAnswer = false) {
        std::uint64_t generation;
        {
            std::lock_guard lock(_state->mutex);
            generation = _state->generation;
        }
        return [state = _state, generation, loadAnswer, f](auto&&... args) {
            std::lock_guard lock(state->mutex);
            if (!state->alive || (loadAnswer && state->generation != generation)) return;
            f(args...);
        };
    }
    // Shows a full-screen advert with the caller's tag; the zone is empty again once it is on screen.
    void ShowFullScreen(const std::string& tag);

    StandInAdapter& _standIn;
    std::shared_ptr<StandInZoneState> _state = std::make_shared<StandInZoneState>();
};

class StandInBannerZone final : public StandInZone<IBannerZone> {
public:
    StandInBannerZone(StandInAdapter& adapter, const data::MediationZoneData& record)
        : StandInZone(adapter, record, AdType::Banner) {}
    void Show() override;
    void Hide() override;
    void Pause(bool paused) override;
    bool IsShown() const { return _shown; }
    bool IsPaused() const { return _paused; }

private:
    bool _shown = false;
    bool _paused = false;
};

class StandInInterstitialZone final : public StandInZone<IInterstitialZone> {
public:
    StandInInterstitialZone(StandInAdapter& adapter, const data::MediationZoneData& record)
        : StandInZone(adapter, record, AdType::Interstitial) {}
    void Show(const std::string& tag) override { ShowFullScreen(tag); }
};

class StandInRewardZone final : public StandInZone<IRewardZone> {
public:
    StandInRewardZone(StandInAdapter& adapter, const data::MediationZoneData& record)
        : StandInZone(adapter, record, AdType::Rewarded) {}
    void Show(const std::string& tag) override { ShowFullScreen(tag); }
};

} // namespace krt::mediation
