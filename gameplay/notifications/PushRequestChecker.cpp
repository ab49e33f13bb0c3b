/*
 * Tells which cycles an offer is due in and remembers those it was made in, as a JSON array of
 * numbers in one stored string. Each query parses that string afresh, and SetShowedCircle reads
 * the list, adds to it and writes it back whole.
 */
#include "gameplay/notifications/PushRequestChecker.h"

#include "engine/Log.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace gameplay {

PushRequestChecker::PushRequestChecker(core::PushController* pushController, CurrentCycle* currentCycle,
                                       engine::PreferenceStore& prefs)
    : _pushController(pushController), _currentCycle(currentCycle),
      _cacheShowedCircle(prefs, std::string(PushRequestPrefs), "[]") {}

bool PushRequestChecker::NeedToShow(int cycle) {
    // Cycle 23 passes as 23 - 8 = 15. The test for more than 8 keeps out lower matches such as -7.
    return cycle == 4 || cycle == 8 || (cycle > 8 && (cycle - 8) % 15 == 0);
}

std::vector<int> PushRequestChecker::Showed() const {
    std::string error;
    const auto doc = engine::JsonText::Parse(_cacheShowedCircle.GetValue(), error);
    std::vector<int> out;
    if (!doc || !doc->is_array()) {
        engine::LogWarning("PushRequestChecker", "the stored offers are not a list; read as none");
        return out;
    }
    for (const auto& v : *doc)
        if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
            v.get<long long>() <= std::numeric_limits<int>::max())
            out.push_back(v.get<int>());
    return out;
}

bool PushRequestChecker::IsShowed(int cycle) const {
    const auto showed = Showed();
    return std::find(showed.begin(), showed.end(), cycle) != showed.end();
}

void PushRequestChecker::SetShowedCircle(int cycle) {
    std::vector<int> showed = Showed();
    // A cycle already listed causes no write.
    if (std::find(showed.begin(), showed.end(), cycle) != showed.end()) return;
    showed.push_back(cycle);
    _cacheShowedCircle.SetValue(nlohmann::json(showed).dump());
}

} // namespace gameplay
