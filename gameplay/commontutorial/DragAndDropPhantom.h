#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

#include <vector>

namespace gameplay::common_tutorial {

// The see-through copy a drag hint carries to the target: the copied object and its sprites.
class DragAndDropPhantom {
public:
    DragAndDropPhantom(engine::GameObject& object, engine::TweenEngine* tweens);
    virtual ~DragAndDropPhantom() = default;

    engine::GameObject* Object() const { return _object.Get(); }
    float Alpha() const;
    // At once for a time of 0.
    virtual void SetAlpha(float alpha, double time);

private:
    engine::Ref<engine::GameObject> _object;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    engine::TweenEngine* _tweens = nullptr;
};

} // namespace gameplay::common_tutorial
