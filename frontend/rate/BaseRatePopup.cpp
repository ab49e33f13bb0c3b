/*
 * Takes the user from a rating to the store or to a feedback mail. A good rating passes the
 * internet check, closes the popup and starts RateNow; a bad one swaps the rate page for the
 * feedback page, whose text goes out as mail behind the parental gate. _rateClicked and
 * _sendClicked keep a repeated tap from running a step twice, and the page events are heard only
 * while the popup is enabled.
 */
#include "frontend/rate/BaseRatePopup.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/dialogs/ISystemDialogService.h"
#include "core/internet/IInternetConnection.h"
#include "core/internet/LostInternetMessage.h"
#include "core/localization/ILocalizationController.h"
#include "core/popups/PopupManager.h"
#include "core/team/HalvornTeamHolder.h"
#include "engine/Container.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/rate/RateController.h"
#include "frontend/rate/RatePopupPages.h"

namespace frontend {

using RateAction = core::CrPushRateEventsGroup::ActionType;

// Each of these services may be null, and the code below checks before using one.
void BaseRatePopup::Inject(engine::Container& container) {
    PopupScreenWindow::Inject(container);
    _rate = container.TryResolve<RateController>();
    _feedback = container.TryResolve<FeedbackController>();
    _teams = container.TryResolve<core::HalvornTeamHolder>();
    _internet = container.TryResolve<core::IInternetConnection>();
    _dialogs = container.TryResolve<core::ISystemDialogService>();
    _localization = container.TryResolve<core::ILocalizationController>();
    _analytics = container.TryResolve<core::BaseEventsSender>();
}

void BaseRatePopup::SetPages(RatePage* ratePage, FeedbackPage* feedbackPage) {
    _ratePage = ratePage;
    _feedbackPage = feedbackPage;
    // Pages handed over after the popup was enabled missed its subscriptions, so OnEnable runs
    // again to make them.
    if (IsActiveAndEnabled()) OnEnable();
}

void BaseRatePopup::OnEnable() {
    PopupScreenWindow::OnEnable();
    if (_ratePage) _rateResult = _ratePage->OnRateResult.Subscribe([this](bool good) { OnRateResult(good); });
    if (_feedbackPage)
        _feedbackSend = _feedbackPage->OnFeedbackSend.Subscribe(
            [this](const std::string& text) { OnFeedbackSend(text); });
}

void BaseRatePopup::OnDisable() {
    // The handlers capture this, so they are dropped before the base class goes on disabling.
    _rateResult.Reset();
    _feedbackSend.Reset();
    PopupScreenWindow::OnDisable();
}

// Without a localization service the key itself is shown.
std::string BaseRatePopup::Text(std::string_view key) const {
    return _localization ? _localization->GetText(key) : std::string(key);
}

void BaseRatePopup::OnShow(Action callback) {
    // The opening is logged when the base class reports the popup shown, after the caller's own
    // callback.
    PopupScreenWindow::OnShow([this, callback = std::move(callback)] {
        if (callback) callback();
        Log(RateAction::Open);
    });
}

void BaseRatePopup::OnRateResult(bool good) {
    if (_rateClicked) return;
    _rateClicked = true;
    if (!good) {
        // The feedback page waits until the rate page has finished hiding. _rateClicked stays set,
        // so the rating cannot be given again meanwhile.
        if (_ratePage && _feedbackPage) {
            FeedbackPage* next = _feedbackPage;
            _ratePage->HidePage([next] { next->ShowPage({}); });
        }
        return;
    }
    auto goToStore = [this] {
        Log(RateAction::Agree);
        // Copied to locals because closing may destroy the popup: after ClosePopup nothing may be
        // read through this.
        RateController* rate = _rate;
        FeedbackController* feedback = _feedback;
        if (Manager()) Manager()->ClosePopup();
        // The gate and the internet check come again on the way to the store.
        if (rate) rate->RateNow({}, {});
        if (feedback) feedback->SetFeedbackRequestSuccess(true);
    };
    // Without an internet service the device counts as online.
    if (!_internet) {
        goToStore();
        return;
    }
    // Offline the rating may be given again once the message is read.
    _internet->CheckConnection(
        goToStore, [this] { _rateClicked = false; }, core::LostInternetMessage::transition);
}

void BaseRatePopup::OnFeedbackSend(const std::string& text) {
    // The gate is reached through _rate, so without it no mail is sent.
    if (_sendClicked || !_rate) return;
    // Mail leaves the app: behind the parents' gate like every outward link. Send stays open until the
    // gate lets the mail through, so an abandoned or failed question can be asked again.
    _rate->Links().Gate(*this, core::ParentalControlSettings::AppParentalControlShowMode, [this, text] {
        // The question can be open more than once, as the flag is set only here: the first one
        // passed sends the mail, any later one stops.
        if (_sendClicked) return;
        _sendClicked = true;
        Log(RateAction::Refuse);
        if (_feedback) {
            const std::string address = _teams ? _teams->GetSupportEmail()
                                               : std::string(core::HalvornTeamHolder::DefaultSupportEmail);
            _feedback->OpenMailTemplate(address, _feedback->GetRateFeedbackSubject(),
                                        _feedback->GetFeedbackBody(text));
            _feedback->SetFeedbackRequestSuccess(true);
        }
        if (Manager()) Manager()->ClosePopup();
    });
}

void BaseRatePopup::PopupCloseButtonClick() {
    // With no dialog service there is no warning to show and the popup closes at once.
    if (!_dialogs) {
        if (Manager()) Manager()->ClosePopup();
        return;
    }
    // The dialog may still be open when the popup is gone; the tracked reference then tests false
    // and the answer is dropped. A plain this would dangle.
    engine::Ref<BaseRatePopup> self(this);
    _dialogs->Show(core::MobileSystemDialog(
        Text("Common.Allert.Attention"), Text("Popup.Rate.CloseWarning"),
        {core::MobileSystemDialogButton(Text("Popup.Rate.CloseWarning.NoButton"), [] {}),
         core::MobileSystemDialogButton(Text("Popup.Rate.CloseWarning.YesButton"),
                                        [self] {
                                            if (!self) return;
                                            self->Log(RateAction::Refuse);
                                            if (self->Manager()) self->Manager()->ClosePopup();
                                        })},
        {}));
}

void BaseRatePopup::Log(RateAction action) {
    if (_analytics) _analytics->PushRateEventsGroup().LogRateAction(action);
}

} // namespace frontend
