#pragma once
#include <functional>

namespace gameplay {

// A video between two levels; `then` runs once when it has ended or was skipped.
class ICutSceneController {
public:
    virtual ~ICutSceneController() = default;
    virtual void StartCutScene(std::function<void()> then) = 0;
};

} // namespace gameplay
