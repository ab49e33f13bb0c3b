#pragma once
#include <string>

namespace core {

// A column of an exported sheet: its letter id ("A"), its header label and its value type ("string").
struct Col {
    std::string id;
    std::string label;
    std::string type;
};

} // namespace core
