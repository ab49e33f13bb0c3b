#pragma once
#include <functional>
#include <string>

namespace gameplay {

// One phrase waiting for its turn.
struct MurrelVoice {
    std::string Key; // a sound catalogue key
    std::string Tag;
    int Priority = 0;
    std::function<void()> Callback; // may be empty
};

} // namespace gameplay
