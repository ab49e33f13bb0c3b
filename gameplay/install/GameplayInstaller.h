#pragma once

namespace engine {
class Container;
}

namespace gameplay {

// The gameplay data of the composition's last step: CurrentCycle, single, made on first use. Needs
// engine::PreferenceStore and core::LevelChanger. The category order is the bound gameplay::ICategoryOrder,
// asked for at each move to the next category (so it may be bound after this call, and may depend on
// CurrentCycle), else the default order; the count of finished chains also goes to the bound
// gameplay::ICycleNumberSink, when there is one. Then GameplayItemsConfig, single, read on first use from the
// resource "Gameplay/Config".
struct GameplayInstaller {
    static void Install(engine::Container& container);
};

} // namespace gameplay
