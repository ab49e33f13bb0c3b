#pragma once
#include "core/settings/SerializedPrefsBool.h"
#include "core/ui/LinkServices.h"
#include "engine/Component.h"
#include "engine/Container.h"

#include <functional>
#include <memory>
#include <string>

namespace frontend {

// The way to the store's rating page: the parents' gate, the internet check, then the page. Once the
// parent went there, rating is never offered again.
class RateController : public engine::Component, public engine::IInitializable {
public:
    static constexpr std::string_view RateAvailablePrefsKey = "Common.Rate.Available";
    static constexpr std::string_view RateByPushData = "RateByPush";
    // The store's own review sheet; this app has none, so the rating page opens.
    static inline bool GoogleInappReviewActive = false;

    void Inject(engine::Container& container);
    void Initialize() override;

    bool IsVotingAvailable() const { return !_isVotingAvailibale || _isVotingAvailibale->GetValue(); }
    void SetVotingAvailable(bool available);

    // Through the gate (parentalControlCallback runs once it lets through), then the internet check
    // (internetSuccessCallback on success), then Transition.
    virtual void RateNow(std::function<void()> parentalControlCallback,
                         std::function<void()> internetSuccessCallback);
    virtual void Transition();
    // Whether the notification that opened the app was the rating reminder.
    bool GetOpenedWithRateByPush() const;
    void SetOpenedWithNotificationData(std::string data) { _openedWithData = std::move(data); }

    core::LinkServices& Links() { return _links; }

private:
    core::LinkServices _links;
    engine::PreferenceStore* _prefs = nullptr;
    std::string _applicationId;
    std::unique_ptr<core::SerializedPrefsBool> _isVotingAvailibale;
    std::string _openedWithData;
};

// Binds the rate controller, as a new component on a new object, under its interfaces and itself.
struct RateInstaller {
    static void Install(engine::Container& container, bool googleInappReviewActive);
};

} // namespace frontend
