/*
 * Turns the answer to the offer into analytics events and a follow-up action. Confirm() records
 * the answer and asks the manager to close; the hide that follows reports a refusal only if there
 * was no agreement, and the action runs last, in OnHidden().
 */
#include "core/popups/PopupPushRequest.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/popups/IPopupVoice.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"

namespace core {

PopupPushRequest::PopupPushRequest() {
    AcceptArgument<PopupAction>([this](const PopupAction& action) { SetCloseAction(action); });
}

void PopupPushRequest::Inject(engine::Container& container) {
    PopupScreenWindow::Inject(container);
    _voice = container.TryResolve<IPopupVoice>();
    _analytics = container.TryResolve<BaseEventsSender>();
}

void PopupPushRequest::Start() {
    if (!_voice) return;
    _voice->ResetQueue();
    _voice->ForceStopVoice();
    _voice->PlayVoice(VoiceKey, VoicePriority);
}

void PopupPushRequest::OnShow(Action callback) {
    Log(CrPushRateEventsGroup::ActionType::Open);
    PopupScreenWindow::OnShow(std::move(callback));
}

void PopupPushRequest::Confirm() {
    // Set before the close is requested, because OnHide() reads it to tell agreement from refusal.
    _result = true;
    Log(CrPushRateEventsGroup::ActionType::Agree);
    if (Manager()) Manager()->ClosePopup();
}

void PopupPushRequest::OnHide(Action callback) {
    if (!_result) Log(CrPushRateEventsGroup::ActionType::Refuse);
    PopupScreenWindow::OnHide(std::move(callback));
}

void PopupPushRequest::OnHidden() {
    // Empty unless an argument or SetCloseAction() supplied one.
    if (_closeAction) _closeAction();
}

void PopupPushRequest::Log(CrPushRateEventsGroup::ActionType action) {
    if (_analytics) _analytics->PushRateEventsGroup().LogPushAction(action);
}

} // namespace core
