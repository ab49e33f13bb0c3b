/*
 * Tells whether a preset's four flags all match the panel's current static settings; one
 * difference is enough to make it off.
 */
#include "gameplay/minigames/DragAndDropPreset.h"

#include "gameplay/minigames/BubbleDragAndDropSettings.h"

namespace gameplay {

bool DragAndDropPreset::IsOn() const {
    return HideBubble == BubbleDragAndDropSettings::HideBubble &&
           ReturnToBubble == BubbleDragAndDropSettings::ReturnToBubble &&
           Outline == BubbleDragAndDropSettings::Outline && Preview == BubbleDragAndDropSettings::Preview;
}

} // namespace gameplay
