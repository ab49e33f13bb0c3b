#pragma once
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <vector>

namespace gameplay {

// One way across a hopping board: its places from the first hop to the last, all of them board places.
struct RinklePath {
    std::vector<engine::Ref<engine::GameObject>> Path;
};

} // namespace gameplay
