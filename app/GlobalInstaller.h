#pragma once
#include "engine/Container.h"
#include "engine/Engine.h"

#include <optional>
#include <string>

namespace app {

// Object templates the composition root is given (resource paths of registered templates).
struct GlobalTemplates {
    std::optional<std::string> loadscreen = "Common/Loadscreen";
    std::optional<std::string> popupsCamera = "Common/PopupsCamera";
    std::optional<std::string> crosspromoCanvas = "KRT/CrosspromoCanvas";
};

// Fills the application container once per run, in a fixed order of steps, before any scene object works.
class GlobalInstaller {
public:
    GlobalInstaller(engine::Container& container, engine::Engine& engine, GlobalTemplates templates = {})
        : _container(container), _engine(engine), _templates(std::move(templates)) {}
    virtual ~GlobalInstaller() = default;

    void InstallBindings();
    void InstallCommonBindings();

    // One step each, in the order InstallCommonBindings calls them; overridable so that the order can be
    // seen.
    virtual void InstallCommon();
    virtual void InstallLevelChanger();
    virtual void InstallPopups();
    virtual void InstallSounds();
    virtual void InstallLocalization();
    virtual void InstallContentService();
    virtual void InstallAdvertisment();
    virtual void InstallPushNotifications();
    virtual void InstallFeedback();
    virtual void InstallRate();
    virtual void InstallAnalytics();
    virtual void InstallParentalControl();
    virtual void InstallDebugPanel();
    virtual void InstallGameplay();

private:
    engine::Container& _container;
    engine::Engine& _engine;
    GlobalTemplates _templates;
};

} // namespace app
