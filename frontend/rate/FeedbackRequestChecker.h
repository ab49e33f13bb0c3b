#pragma once
#include "core/settings/SerializedPrefsString.h"
#include "engine/Container.h"
#include "gameplay/level/IFeedbackRequestChecker.h"

#include <memory>
#include <vector>

namespace gameplay {
class CurrentCycle;
}

namespace frontend {

class RateController;

// Whether the rating request is due after this chain: in the 2nd, 6th and every tenth cycle after the
// 6th, once each, until the parent has rated.
class FeedbackRequestChecker : public gameplay::IFeedbackRequestChecker {
public:
    using Interface = gameplay::IFeedbackRequestChecker;
    static constexpr std::string_view FeedbackRequestPrefsKey = "FEEDBACK_REQUEST";

    FeedbackRequestChecker(engine::PreferenceStore& prefs, const gameplay::CurrentCycle* cycle,
                           const RateController* rate);
    static std::unique_ptr<FeedbackRequestChecker> Create(engine::Container& container);

    // Due now: the cycle number is noted as offered.
    bool CheckFeedbackRequest() override;
    bool NeedToShow() const;
    // The cycle rule alone.
    static bool NeedToShow(int cycle);
    bool IsShowed(int cycle) const;
    void SetShowedCircle(int cycle);

private:
    // An unreadable list reads as empty: the popup may be offered again, never lost for good.
    std::vector<int> Showed() const;

    core::SerializedPrefsString _feedbackRequest;
    const gameplay::CurrentCycle* _cycle;
    const RateController* _rate;
};

} // namespace frontend
