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

    void InstallBindings();
    void InstallCommonBindings();

    void InstallCommon();
    void InstallLevelChanger();
    void InstallPopups();
    void InstallSounds();
    void InstallLocalization();
    void InstallContentService();
    void InstallAdvertisment();
    void InstallPushNotifications();
    void InstallFeedback();
    void InstallRate();
    void InstallAnalytics();
    void InstallParentalControl();
    void InstallDebugPanel();
    void InstallGameplay();

private:
    engine::Container& _container;
    engine::Engine& _engine;
    GlobalTemplates _templates;
};

} // namespace app
