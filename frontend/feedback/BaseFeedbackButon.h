#pragma once
#include "core/ui/AbstractButton.h"
#include "core/ui/LinkServices.h"

namespace core {
class HalvornTeamHolder;
}

namespace frontend {

class FeedbackController;

// "Write to us": behind the parents' gate and the internet check, opens a mail to the app's support team.
class BaseFeedbackButon : public core::AbstractButton {
public:
    void Inject(engine::Container& container) override;
    void SetServices(FeedbackController* feedback, core::HalvornTeamHolder* teams) {
        _feedbackController = feedback;
        _teams = teams;
    }
    core::LinkServices& Links() { return _links; }

protected:
    void ButtonAction() override;
    // After the gate: the internet check, then the mail.
    virtual void CheckInternet();
    void Transition();

    core::LinkServices _links;

private:
    FeedbackController* _feedbackController = nullptr; // application services
    core::HalvornTeamHolder* _teams = nullptr;
};

} // namespace frontend
