#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace core {

// Stacks the active children of its object from the top down, each `spacing` units below the last;
// Height() is negative, as the list grows downwards. Rebuild() lays them out again and raises OnRebuild.
class PopupListLayout : public engine::Component {
public:
    float spacing = 1.0f;

    engine::Event<> OnRebuild;
    void Rebuild();
    float Height() const { return _height; }

protected:
    void Start() override { Rebuild(); }

private:
    float _height = 0;
};

} // namespace core
