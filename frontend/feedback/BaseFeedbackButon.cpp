/*
 * Turns a press into a support mail in three steps: the parents' gate, the internet check, the
 * mail. Each step is the callback of the one before it, and since CheckInternet is virtual, a
 * derived button can replace the middle step and keep the other two.
 */
#include "frontend/feedback/BaseFeedbackButon.h"

#include "core/internet/LostInternetMessage.h"
#include "core/team/HalvornTeamHolder.h"
#include "engine/Container.h"
#include "frontend/feedback/FeedbackController.h"

namespace frontend {

void BaseFeedbackButon::Inject(engine::Container& container) {
    AbstractButton::Inject(container);
    _links.Inject(container);
    // Both services are optional lookups; Transition has an answer for either one being null.
    _feedbackController = container.TryResolve<FeedbackController>();
    _teams = container.TryResolve<core::HalvornTeamHolder>();
}

void BaseFeedbackButon::ButtonAction() {
    // The gate first; which internet check follows is the derived button's choice.
    _links.Gate(*this, core::ParentalControlSettings::AppParentalControlShowMode,
                [this] { CheckInternet(); });
}

void BaseFeedbackButon::CheckInternet() {
    // The empty third argument is where a derived button puts its own offline action; here the
    // message kind covers that case.
    _links.Check(
        *this, [this] { Transition(); }, {}, core::LostInternetMessage::transition);
}

void BaseFeedbackButon::Transition() {
    if (!_feedbackController) return;
    // Without the team holder the mail still goes out, to the built-in default address.
    const std::string address =
        _teams ? _teams->GetSupportEmail() : std::string(core::HalvornTeamHolder::DefaultSupportEmail);
    _feedbackController->OpenMailTemplate(address, _feedbackController->GetFeedbackSubject(),
                                          _feedbackController->GetFeedbackBody(""));
}

} // namespace frontend
