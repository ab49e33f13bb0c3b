#pragma once
#include "engine/Event.h"

namespace engine {
class Transform;
}

namespace gameplay::common_tutorial {

// An object a tutorial object hints at: it says when the child acted on it, whether it can be acted on now,
// and where the hint points.
class ITutorialObject {
public:
    virtual ~ITutorialObject() = default;
    virtual engine::Event<>& OnTutorAction() = 0;
    virtual bool IsAvailable() const = 0;
    virtual engine::Transform* TutorialTarget() const = 0;
};

} // namespace gameplay::common_tutorial
