#pragma once
#include "core/scenes/BaseSceneCamera.h"

#include <string>

namespace core::scenes {

// A scene camera beside the main and the interface ones, found by its id.
class AdditionalCamera : public BaseSceneCamera {
public:
    AdditionalCamera(std::string id, engine::Camera* camera) : BaseSceneCamera(camera), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

} // namespace core::scenes
