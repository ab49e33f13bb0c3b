#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace frontend {

struct RatePopupPaths {
    static constexpr std::string_view Rate = "Popups/Rate";
    // The two-page variant; the popup table may name it for the Rate id.
    static constexpr std::string_view RatePages = "Popups/RatePages";
};

// The rate popups' templates: three smiles on the first page, the note to the makers on the second.
void RegisterRatePopupTemplate(engine::World& world);

} // namespace frontend
