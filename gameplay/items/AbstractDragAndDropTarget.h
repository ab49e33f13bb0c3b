#pragma once
#include "engine/Component.h"

namespace gameplay {

// A place an item can be dropped on: it says which item ids it takes.
template <class T> class AbstractDragAndDropTarget : public engine::Component {
public:
    virtual bool Compare(T id) const = 0;
};

} // namespace gameplay
