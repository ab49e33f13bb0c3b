#pragma once
#include "engine/GameObject.h"
#include "gameplay/mechanics/BubbleDragAndDropBaseItem.h"

namespace gameplay {

// A bubble item that shows itself in the bubble and has no outline; what a placed item does stays the
// concrete item's.
class BubbleDragAndDropItem : public BubbleDragAndDropBaseItem {};

} // namespace gameplay
