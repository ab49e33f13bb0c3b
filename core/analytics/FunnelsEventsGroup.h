#pragma once
#include "core/analytics/AbstractEventsGroup.h"
#include "core/scenes/LevelId.h"
#include "engine/Event.h"

#include <string>
#include <string_view>

namespace core {

// Which screen the user is on, and "{screen}_start" each time one starts.
class FunnelsEventsGroup final : public AbstractEventsGroup {
public:
    using AbstractEventsGroup::AbstractEventsGroup;

    std::string_view GroupTitle() const override { return "Funnels"; }

    // An empty id does nothing. Starting the same screen again reports it again.
    void StartScreen(std::string_view screenId);
    // Like ContinueScreen, through the level's screen id; nothing for a level without one.
    void StartScreen(LevelId level);
    // Makes the screen current without a report; an empty id does nothing.
    void ContinueScreen(std::string_view screenId);
    void ContinueScreen(LevelId level);
    // Makes the screen current without any test.
    void SetScreen(std::string_view screenId);

    // Empty until the first screen starts.
    const std::string& CurrentScreenId() const { return _currentScreenId; }
    engine::Event<> OnChangeScreen;

private:
    std::string _currentScreenId;
};

} // namespace core
