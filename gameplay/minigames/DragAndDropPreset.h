#pragma once
#include "engine/Component.h"
#include "gameplay/minigames/BubbleItemTemplate.h"

#include <vector>

namespace gameplay {

// One prepared group of sample items for one choice of the panel's four switches.
class DragAndDropPreset : public engine::Component {
public:
    bool Preview = true;
    bool Outline = true;
    bool ReturnToBubble = false;
    bool HideBubble = true;
    std::vector<BubbleItemTemplate> Items;

    // Its four flags equal the panel's.
    bool IsOn() const;
};

} // namespace gameplay
