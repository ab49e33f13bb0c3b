#pragma once
#include <functional>
#include <string>

namespace core {

// One phrase request.
struct Voice {
    std::string Key; // a sound catalogue key
    std::string Tag; // handed to the sound service
    std::function<void()> Callback; // may be empty
    int Priority = 0;
};

} // namespace core
