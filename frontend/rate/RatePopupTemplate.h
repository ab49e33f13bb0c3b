#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace frontend {

struct RatePopupPaths {
    static constexpr std::string_view Rate = "Popups/Rate";
};

// The rate popup's template: three smiles on the first page, the note to the makers on the second.
void RegisterRatePopupTemplate(engine::World& world);

} // namespace frontend
