#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"

#include <array>

namespace gameplay {

class ExampleToggle;

// The bubble example's panel. Its switches are process-wide, so a choice carries over to the next load of
// the scene: the toggles show them when the panel starts and write them back when it is disabled. Reset
// brings the defaults back.
class BubbleDragAndDropSettings : public engine::Component {
public:
    static inline bool Preview = true;
    static inline bool Outline = true;
    static inline bool ReturnToBubble = false;
    static inline bool HideBubble = true;
    static inline bool AllOutlines = false;
    static void Reset();

    // In the order Preview, Outline, ReturnToBubble, HideBubble, AllOutlines.
    void SetToggles(std::array<ExampleToggle*, 5> toggles);

protected:
    void Start() override;
    void OnDisable() override;

private:
    static std::array<bool*, 5> Switches();
    std::array<engine::Ref<ExampleToggle>, 5> _toggles;
};

} // namespace gameplay
