/*
 * Leads the parent to the store's rating page through two nested checks and remembers in the
 * preferences that rating is no longer to be offered. Inject has to run before Initialize, which
 * builds the stored flag from the _prefs found there; until then, or without a preference store,
 * voting reads as available and SetVotingAvailable changes nothing.
 */
#include "frontend/rate/RateController.h"

#include "core/internet/LostInternetMessage.h"
#include "core/ui/ServicesIds.h"
#include "core/utils/StringExtensions.h"
#include "engine/device/DeviceServices.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <cctype>

namespace frontend {

void RateController::Inject(engine::Container& container) {
    _links.Inject(container);
    _prefs = container.TryResolve<engine::PreferenceStore>();
    if (auto* device = container.TryResolve<engine::DeviceServices>()) _applicationId = device->AppId();
}

void RateController::Initialize() {
    if (_prefs)
        _isVotingAvailibale =
            std::make_unique<core::SerializedPrefsBool>(*_prefs, std::string(RateAvailablePrefsKey), true);
}

void RateController::SetVotingAvailable(bool available) {
    if (_isVotingAvailibale) _isVotingAvailibale->SetValue(available);
}

void RateController::RateNow(std::function<void()> parentalControlCallback,
                             std::function<void()> internetSuccessCallback) {
    _links.Gate(*this, core::ParentalControlSettings::AppParentalControlShowMode,
                [this, parentalControlCallback = std::move(parentalControlCallback),
                 internetSuccessCallback = std::move(internetSuccessCallback)] {
                    // Reports only that the gate let through; the internet check is still to come.
                    if (parentalControlCallback) parentalControlCallback();
                    _links.Check(
                        *this,
                        [this, internetSuccessCallback] {
                            // The caller's work comes before Transition: PopupRate closes its
                            // window here, and the page opens after that.
                            if (internetSuccessCallback) internetSuccessCallback();
                            Transition();
                        },
                        {}, core::LostInternetMessage::transition);
                });
}

void RateController::Transition() {
    SetVotingAvailable(false);
    _links.Open(core::ServicesIds::VotingURL(_applicationId));
}

bool RateController::GetOpenedWithRateByPush() const {
    // Equal length is checked first because this form of std::equal takes the second range to be
    // at least as long as the first. Case is ignored: "ratebypush" matches, while "RateByPushes"
    // already fails on its size.
    if (_openedWithData.size() != RateByPushData.size()) return false;
    return std::equal(
        _openedWithData.begin(), _openedWithData.end(), RateByPushData.begin(), [](char a, char b) {
            // tolower is undefined for negative values other than EOF, and a plain char may hold
            // them.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

void RateInstaller::Install(engine::Container& container, bool googleInappReviewActive) {
    RateController::GoogleInappReviewActive = googleInappReviewActive;
    container.BindInterfacesAndSelfTo<RateController>()
        .FromNewComponentOnNewGameObject(
            [](engine::Container& c, engine::GameObject& object) -> RateController& {
                auto& rate = object.AddComponent<RateController>();
                // Injected by the factory itself, so the component is handed out with the _prefs
                // that Initialize needs.
                rate.Inject(c);
                return rate;
            })
        .AsSingle()
        .AsInitializable();
}

} // namespace frontend
