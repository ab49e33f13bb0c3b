#pragma once
#include <string>

namespace gameplay {

// An item the bubble example can make: its id (what a target accepts) and the template it is made from.
struct BubbleItemTemplate {
    int id = 0;
    std::string path;
};

} // namespace gameplay
