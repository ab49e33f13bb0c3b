#pragma once
#include "core/settings/SerializedPrefsString.h"
#include "gameplay/level/IPushRequestChecker.h"

#include <string_view>
#include <vector>

namespace core {
class PushController;
}
namespace engine {
class PreferenceStore;
}

namespace gameplay {

class CurrentCycle;

// Whether the app offers the reminders request after a finished chain: in this app never. The cycles an
// offer would be due in and those it was made in stay, for a later app that makes it.
class PushRequestChecker : public IPushRequestChecker {
public:
    static constexpr std::string_view PushRequestPrefs = "PUSH_REQUEST";

    PushRequestChecker(core::PushController* pushController, CurrentCycle* currentCycle,
                       engine::PreferenceStore& prefs);

    bool CheckPushRequest() override { return false; }
    bool NeedToShow() const { return false; }
    // Cycles 4 and 8, then every 15th: 23, 38, 53, ...
    static bool NeedToShow(int cycle);
    bool IsShowed(int cycle) const;
    void SetShowedCircle(int cycle);

private:
    std::vector<int> Showed() const;

    core::PushController* _pushController;
    CurrentCycle* _currentCycle;
    core::SerializedPrefsString _cacheShowedCircle;
};

} // namespace gameplay
