/*
 * Runs the smile popup from its voice line to its end. A tapped smile arrives in Rate, which
 * either swaps the two pages or takes the parent to the store through RateController; the note's
 * send button passes the same gate and internet check and then opens a mail. Both roads end in
 * Finish, which raises _rateResultSuccess and closes the popup. AskToClosePopup reads that flag,
 * so a question comes up only while neither road has been finished.
 */
#include "frontend/rate/PopupRate.h"

#include "engine/Log.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/dialogs/ISystemDialogService.h"
#include "core/internet/LostInternetMessage.h"
#include "core/localization/ILocalizationController.h"
#include "core/popups/IPopupVoice.h"
#include "core/popups/PopupManager.h"
#include "core/team/HalvornTeamHolder.h"
#include "core/ui/InputBlockManager.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/rate/PopupRateSmile.h"
#include "frontend/rate/RateController.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using RateAction = core::CrPushRateEventsGroup::ActionType;

PopupRate::PopupRate() {
    // A PopupAction given as the popup's argument becomes the close action, which OnHidden runs.
    AcceptArgument<core::PopupAction>([this](const core::PopupAction& action) { SetCloseAction(action); });
}

void PopupRate::Inject(engine::Container& container) {
    PopupScreenWindowWithCloseConfirmation::Inject(container);
    // Each of these services may be absent, so each use below checks for null first; without
    // _rate, the happy smiles and the send button do nothing.
    _rate = container.TryResolve<RateController>();
    _feedback = container.TryResolve<FeedbackController>();
    _teams = container.TryResolve<core::HalvornTeamHolder>();
    _voice = container.TryResolve<core::IPopupVoice>();
    _dialogs = container.TryResolve<core::ISystemDialogService>();
    _localization = container.TryResolve<core::ILocalizationController>();
    _analytics = container.TryResolve<core::BaseEventsSender>();
}

void PopupRate::SetParts(std::vector<PopupRateSmile*> smiles, std::vector<engine::GameObject*> page1,
                         std::vector<engine::GameObject*> page2, std::vector<engine::GameObject*> elements) {
    // Kept as Refs, so the later null checks also notice an object that has gone. The order of the
    // smiles matters: Rate goes by their place.
    _smiles.assign(smiles.begin(), smiles.end());
    _page1.assign(page1.begin(), page1.end());
    _page2.assign(page2.begin(), page2.end());
    _elements.assign(elements.begin(), elements.end());
}

std::string PopupRate::Text(std::string_view key) const {
    // Without a localization service the key itself is shown.
    return _localization ? _localization->GetText(key) : std::string(key);
}

void PopupRate::Start() {
    for (auto& element : _elements)
        if (element) Drift(*element);
    if (!_voice) return;
    _voice->ResetQueue();
    _voice->ForceStopVoice();
    _voice->PlayVoice(VoiceKey, VoicePriority);
}

// A slow wander around the element's parent, from one random point to the next, for the popup's life.
void PopupRate::Drift(engine::GameObject& element) {
    if (!Tweens()) return;
    // The target lies within DriftRadius of the parent's origin, not of the element's present
    // place, so the steps never add up to a walk away.
    const float angle = core::utils::Random::Range(0.0f, 6.2831853f);
    const float radius = core::utils::Random::Range(0.0f, DriftRadius);
    const engine::Vec3 to{radius * std::cos(angle), radius * std::sin(angle), 0};
    const engine::Vec3 from = element.GetTransform().LocalPosition();
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    engine::Ref<engine::GameObject> target(&element);
    // The time follows the distance to keep the speed even: 0.15 units take 1 s, and the longest
    // hop, 0.3 across the circle, takes 2 s. The floor of 0.05 s keeps a hop to almost the same
    // point from having no length.
    Tweens()
        ->LocalMove(element.GetTransform(), to, std::max(0.05f, distance / DriftSpeed))
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this, target] {
            if (target) Drift(*target);
        });
}

void PopupRate::OnShow(Action callback) {
    Log(RateAction::Open);
    PopupScreenWindowWithCloseConfirmation::OnShow(std::move(callback));
}

void PopupRate::Rate(const PopupRateSmile& smile) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < _smiles.size(); ++i)
        if (_smiles[i].Get() == &smile) index = i;
    if (index == 0) {
        // The sad face, or a smile the popup does not know: the note to the makers.
        for (auto& o : _page1)
            if (o) o->SetActive(false);
        for (auto& o : _page2)
            if (o) o->SetActive(true);
        _feedbackPage = true;
        return;
    }
    if (!_rate) return;
    // The flag and the close wait for the internet check to succeed; a parent stopped earlier
    // keeps the popup and can still rate.
    _rate->RateNow({}, [this] {
        _rate->SetVotingAvailable(false);
        Finish(RateAction::Agree);
    });
}

void PopupRate::SendFeedbackButtonClick() {
    if (!_rate) return;
    // The gate and the internet check of the rating road, without its store page.
    _rate->Links().Gate(*this, core::ParentalControlSettings::AppParentalControlShowMode, [this] {
        // All effects sit in the innermost callback: if the gate or the check fails, voting stays
        // available and the popup stays open. The note is read only then, so it holds the latest
        // text.
        _rate->Links().Check(
            *this,
            [this] {
                _rate->SetVotingAvailable(false);
                if (_feedback) {
                    const std::string text = _feedbackText ? _feedbackText() : std::string();
                    const std::string address =
                        _teams ? _teams->GetSupportEmail()
                               : std::string(core::HalvornTeamHolder::DefaultSupportEmail);
                    _feedback->OpenMailTemplate(address, _feedback->GetRateFeedbackSubject(),
                                                _feedback->GetFeedbackBody(text));
                }
                Finish(RateAction::Refuse);
            },
            {}, core::LostInternetMessage::transition);
    });
}

void PopupRate::Finish(RateAction action) {
    // Raised before the close, so that an AskToClosePopup on the way passes at once and logs no
    // Refuse after an Agree.
    _rateResultSuccess = true;
    if (Manager()) {
        Manager()->RemoveAllFromStack();
        Manager()->ClosePopup();
    }
    Log(action);
}

void PopupRate::AskToClosePopup(Action onSuccess, Action onFailed) {
    if (_rateResultSuccess || !_dialogs) {
        if (onSuccess) onSuccess();
        return;
    }
    // The question is already up: this close is refused, the answer decides for the first one.
    if (_closingRatePopupNativeWindowShowed) {
        if (onFailed) onFailed();
        return;
    }
    _closingRatePopupNativeWindowShowed = true;
    // The answer may come after the popup is gone; then neither callback runs.
    engine::Ref<PopupRate> self(this);
    auto yes = [self, onSuccess] {
        if (!self) return;
        self->_closingRatePopupNativeWindowShowed = false;
        self->Log(RateAction::Refuse);
        if (onSuccess) onSuccess();
    };
    auto no = [self, onFailed] {
        if (!self) return;
        self->_closingRatePopupNativeWindowShowed = false;
        // The parent stays, so input is let in again before the refusal is reported.
        core::InputBlockManager::SetInputState(*self, true);
        if (onFailed) onFailed();
    };
    const bool shown = _dialogs->Show(core::MobileSystemDialog(
        Text("Common.Alert.Attension"), Text("Popup.Rate.CloseWarning"),
        {core::MobileSystemDialogButton(Text("Popup.Rate.CloseWarning.NoButton"), no),
         core::MobileSystemDialogButton(Text("Popup.Rate.CloseWarning.YesButton"), yes)},
        yes));
    // Without the question the close goes ahead, as it does with no dialog service: the stack never waits.
    if (!shown) {
        engine::LogWarning("PopupRate", "the close question could not be shown; closing");
        yes();
    }
}

void PopupRate::OnHidden() {
    if (_closeAction) _closeAction();
}

void PopupRate::Log(RateAction action) {
    if (_analytics) _analytics->PushRateEventsGroup().LogRateAction(action);
}

} // namespace frontend
