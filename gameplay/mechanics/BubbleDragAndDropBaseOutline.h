#pragma once
#include "engine/Component.h"

namespace gameplay {

// The outline a drop target shows before its item arrives; EnableIndicator draws the child's eye to it.
class BubbleDragAndDropBaseOutline : public engine::Component {
public:
    virtual void EnableIndicator() = 0;
};

} // namespace gameplay
