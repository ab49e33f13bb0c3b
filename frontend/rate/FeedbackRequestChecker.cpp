/*
 * Decides whether the rating request is due in the current cycle and remembers the cycles in which
 * it was offered. The memory is a JSON list of numbers in the preferences, read anew for each
 * question, so nothing is cached here. NeedToShow only asks; CheckFeedbackRequest also records the
 * cycle when the answer is yes.
 */
#include "frontend/rate/FeedbackRequestChecker.h"

#include "engine/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "frontend/rate/RateController.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace frontend {

FeedbackRequestChecker::FeedbackRequestChecker(engine::PreferenceStore& prefs,
                                               const gameplay::CurrentCycle* cycle,
                                               const RateController* rate)
    : _feedbackRequest(prefs, std::string(FeedbackRequestPrefsKey), "[]"), _cycle(cycle), _rate(rate) {}

std::unique_ptr<FeedbackRequestChecker> FeedbackRequestChecker::Create(engine::Container& container) {
    return std::make_unique<FeedbackRequestChecker>(container.Resolve<engine::PreferenceStore>(),
                                                    container.TryResolve<gameplay::CurrentCycle>(),
                                                    container.TryResolve<RateController>());
}

bool FeedbackRequestChecker::NeedToShow(int cycle) {
    // True for 2, 6, 16, 26 and so on. The test for more than 6 keeps lower numbers out of the
    // remainder rule, which -4 would otherwise pass.
    return cycle == 2 || cycle == 6 || (cycle > 6 && (cycle - 6) % 10 == 0);
}

bool FeedbackRequestChecker::NeedToShow() const {
    if (!_cycle) return false;
    // Voting blocks the request only when a rate controller is present; without one the cycle
    // alone decides.
    if (_rate && !_rate->IsVotingAvailable()) return false;
    const int cycle = _cycle->CycleNumber();
    return NeedToShow(cycle) && !IsShowed(cycle);
}

bool FeedbackRequestChecker::CheckFeedbackRequest() {
    if (!NeedToShow()) return false;
    // The cycle pointer is known to be set, since NeedToShow returns false without it. Recording
    // before the return makes a second call in the same cycle answer false.
    SetShowedCircle(_cycle->CycleNumber());
    return true;
}

std::vector<int> FeedbackRequestChecker::Showed() const {
    const std::string text = _feedbackRequest.GetValue();
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an array and so ends in the warning below.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> out;
    if (!list.is_array()) {
        engine::LogWarning("Rate", "the list of offered cycles is not a JSON list; read as empty");
        return out;
    }
    for (const auto& item : list)
        if (item.is_number_integer()) out.push_back(item.get<int>());
    return out;
}

bool FeedbackRequestChecker::IsShowed(int cycle) const {
    const auto showed = Showed();
    return std::find(showed.begin(), showed.end(), cycle) != showed.end();
}

void FeedbackRequestChecker::SetShowedCircle(int cycle) {
    auto showed = Showed();
    // Keeps each cycle in the list once and saves a needless write.
    if (std::find(showed.begin(), showed.end(), cycle) != showed.end()) return;
    showed.push_back(cycle);
    // The whole list is written back: "[2]" with cycle 6 added becomes "[2,6]". Text that could
    // not be read counts as empty and is replaced by a list of this one cycle.
    _feedbackRequest.SetValue(nlohmann::json(showed).dump());
}

} // namespace frontend
