/*
 * Copies five static switches to their toggles and back by index, so Switches() and the array
 * given to SetToggles must keep the same order.
 */
#include "gameplay/minigames/BubbleDragAndDropSettings.h"

#include "gameplay/minigames/ExampleToggle.h"

namespace gameplay {

void BubbleDragAndDropSettings::Reset() {
    Preview = true;
    Outline = true;
    ReturnToBubble = false;
    HideBubble = true;
    AllOutlines = false;
}

// Returns pointers to the statics, so Start can read and OnDisable can write through the same
// list.
std::array<bool*, 5> BubbleDragAndDropSettings::Switches() {
    return {&Preview, &Outline, &ReturnToBubble, &HideBubble, &AllOutlines};
}

void BubbleDragAndDropSettings::SetToggles(std::array<ExampleToggle*, 5> toggles) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        _toggles[i] = toggles[i];
}

void BubbleDragAndDropSettings::Start() {
    const auto switches = Switches();
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (auto* toggle = _toggles[i].Get()) toggle->SetIsOn(*switches[i]);
}

void BubbleDragAndDropSettings::OnDisable() {
    const auto switches = Switches();
    // A switch whose toggle is gone keeps its value.
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (auto* toggle = _toggles[i].Get()) *switches[i] = toggle->IsOn();
}

} // namespace gameplay
