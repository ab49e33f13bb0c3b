#pragma once

namespace engine {
class Container;
}

namespace krt {

// The monetization SDK in one call, made by the global installer's advert step. Its steps run in a fixed
// order: core (data holder, web loader, analytics module switches), mediation, cross-promotion, native
// adverts, social; each step binds what exists of it.
class KrtInstaller {
public:
    static void Install(engine::Container& container);
    // The mediation step alone: controller, factory, provider (eager), manual loader, stand-in network.
    static void InstallMediation(engine::Container& container);

private:
    static void InstallCore(engine::Container& container);
    static void InstallCrosspromo(engine::Container& container);
    static void InstallNativeAds(engine::Container& container);
    static void InstallSocial(engine::Container& container);
};

} // namespace krt
