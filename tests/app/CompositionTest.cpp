#include "app/Game.h"
#include "app/GlobalInstaller.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/FirebaseService.h"
#include "core/content/IContentService.h"
#include "core/debug/IDebugService.h"
#include "core/device/DeviceInfo.h"
#include "core/device/IOSNativeReview.h"
#include "core/dialogs/ISystemDialogService.h"
#include "core/files/FileManager.h"
#include "core/internet/IInternetConnection.h"
#include "core/localization/ILocalizationController.h"
#include "core/notifications/PushController.h"
#include "core/parental/IParentalControl.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundSavedSettings.h"
#include "core/team/HalvornTeamHolder.h"
#include "core/time/AppTimeCounterService.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/rate/RateController.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/cycle/ICategoryOrder.h"
#include "gameplay/level/IFeedbackRequestChecker.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "krt/ads/AdvertismentController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path DataDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("murrel-composition-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

// A service of each step, by the name the tables below use.
std::vector<std::pair<std::string, std::function<bool(engine::Container&)>>> Markers() {
    return {
        {"ISystemDialogService", [](auto& c) { return c.template HasBinding<core::ISystemDialogService>(); }},
        {"IDebugService", [](auto& c) { return c.template HasBinding<core::IDebugService>(); }},
        {"DeviceInfo", [](auto& c) { return c.template HasBinding<core::DeviceInfo>(); }},
        {"AppTimeCounterService",
         [](auto& c) { return c.template HasBinding<core::AppTimeCounterService>(); }},
        {"IOSNativeReview", [](auto& c) { return c.template HasBinding<core::IOSNativeReview>(); }},
        {"HalvornTeamHolder", [](auto& c) { return c.template HasBinding<core::HalvornTeamHolder>(); }},
        {"IInternetConnection", [](auto& c) { return c.template HasBinding<core::IInternetConnection>(); }},
        {"LevelChanger", [](auto& c) { return c.template HasBinding<core::LevelChanger>(); }},
        {"LoadscreenManager", [](auto& c) { return c.template HasBinding<core::LoadscreenManager>(); }},
        {"PopupManager", [](auto& c) { return c.template HasBinding<core::PopupManager>(); }},
        {"SoundSavedSettings", [](auto& c) { return c.template HasBinding<core::SoundSavedSettings>(); }},
        {"SoundManager", [](auto& c) { return c.template HasBinding<core::SoundManager>(); }},
        {"ILocalizationController",
         [](auto& c) { return c.template HasBinding<core::ILocalizationController>(); }},
        {"IContentService", [](auto& c) { return c.template HasBinding<core::IContentService>(); }},
        {"AdvertismentController",
         [](auto& c) { return c.template HasBinding<krt::AdvertismentController>(); }},
        {"FeedbackController", [](auto& c) { return c.template HasBinding<frontend::FeedbackController>(); }},
        {"IFeedbackRequestChecker",
         [](auto& c) { return c.template HasBinding<gameplay::IFeedbackRequestChecker>(); }},
        {"RateController", [](auto& c) { return c.template HasBinding<frontend::RateController>(); }},
        {"FirebaseService", [](auto& c) { return c.template HasBinding<core::FirebaseService>(); }},
        {"BaseEventsSender", [](auto& c) { return c.template HasBinding<core::BaseEventsSender>(); }},
        {"IParentalControl", [](auto& c) { return c.template HasBinding<core::IParentalControl>(); }},
        {"CurrentCycle", [](auto& c) { return c.template HasBinding<gameplay::CurrentCycle>(); }},
        {"ICategoryOrder", [](auto& c) { return c.template HasBinding<gameplay::ICategoryOrder>(); }},
        {"PushController", [](auto& c) { return c.template HasBinding<core::PushController>(); }},
        {"PushRequestChecker",
         [](auto& c) { return c.template HasBinding<gameplay::IPushRequestChecker>(); }},
    };
}

// The composition root with every step noted, together with the markers that step bound.
class NotingInstaller : public app::GlobalInstaller {
public:
    using Steps = std::vector<std::pair<std::string, std::vector<std::string>>>;
    NotingInstaller(engine::Container& container, engine::Engine& engine)
        : GlobalInstaller(container, engine), _container(container) {}
    Steps steps;

    void InstallCommon() override {
        Note("Common", [this] { GlobalInstaller::InstallCommon(); });
    }
    void InstallLevelChanger() override {
        Note("LevelChanger", [this] { GlobalInstaller::InstallLevelChanger(); });
    }
    void InstallPopups() override {
        Note("Popups", [this] { GlobalInstaller::InstallPopups(); });
    }
    void InstallSounds() override {
        Note("Sounds", [this] { GlobalInstaller::InstallSounds(); });
    }
    void InstallLocalization() override {
        Note("Localization", [this] { GlobalInstaller::InstallLocalization(); });
    }
    void InstallContentService() override {
        Note("Content", [this] { GlobalInstaller::InstallContentService(); });
    }
    void InstallAdvertisment() override {
        Note("Advertisment", [this] { GlobalInstaller::InstallAdvertisment(); });
    }
    void InstallPushNotifications() override {
        Note("PushNotifications", [this] { GlobalInstaller::InstallPushNotifications(); });
    }
    void InstallFeedback() override {
        Note("Feedback", [this] { GlobalInstaller::InstallFeedback(); });
    }
    void InstallRate() override {
        Note("Rate", [this] { GlobalInstaller::InstallRate(); });
    }
    void InstallAnalytics() override {
        Note("Analytics", [this] { GlobalInstaller::InstallAnalytics(); });
    }
    void InstallParentalControl() override {
        Note("ParentalControl", [this] { GlobalInstaller::InstallParentalControl(); });
    }
    void InstallDebugPanel() override {
        Note("DebugPanel", [this] { GlobalInstaller::InstallDebugPanel(); });
    }
    void InstallGameplay() override {
        Note("Gameplay", [this] { GlobalInstaller::InstallGameplay(); });
    }

private:
    void Note(std::string step, const std::function<void()>& run) {
        std::vector<bool> before;
        for (auto& [name, bound] : Markers())
            before.push_back(bound(_container));
        run();
        std::vector<std::string> added;
        std::size_t i = 0;
        for (auto& [name, bound] : Markers())
            if (!before[i++] && bound(_container)) added.push_back(name);
        steps.emplace_back(std::move(step), std::move(added));
    }
    engine::Container& _container;
};

} // namespace

// Registration resolves nothing, so the steps can be watched on a container that is never started.
TEST(Composition, TheStepsRunInTheirOrderAndEachBindsItsOwnServices) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = DataDir("steps");
    engine::Engine engine(o);
    engine::Container container(&engine.GetWorld());
    container.Bind<engine::Engine>().FromInstance(engine);
    NotingInstaller installer(container, engine);
    installer.InstallBindings();

    // The steps whose services have not landed yet bind nothing so far; their place is kept.
    const NotingInstaller::Steps expected{
        {"Common",
         {"ISystemDialogService", "IDebugService", "DeviceInfo", "AppTimeCounterService", "IOSNativeReview",
          "HalvornTeamHolder", "IInternetConnection"}},
        {"LevelChanger", {"LevelChanger", "LoadscreenManager"}},
        {"Popups", {"PopupManager"}},
        {"Sounds", {"SoundSavedSettings", "SoundManager"}},
        {"Localization", {"ILocalizationController"}},
        {"Content", {"IContentService"}},
        {"Advertisment", {"AdvertismentController"}},
        {"PushNotifications", {"PushController", "PushRequestChecker"}},
        {"Feedback", {"FeedbackController", "IFeedbackRequestChecker"}},
        {"Rate", {"RateController"}},
        {"Analytics", {"FirebaseService", "BaseEventsSender"}},
        {"ParentalControl", {"IParentalControl"}},
        {"DebugPanel", {}},
        {"Gameplay", {"CurrentCycle", "ICategoryOrder"}},
    };
    EXPECT_EQ(installer.steps, expected);
    EXPECT_EQ(engine.AntiAliasing(), 2);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    EXPECT_TRUE(engine.ScreenNeverSleeps());
    fs::remove_all(o.dataDir);
}

TEST(Composition, TheStartedAppMakesItsEagerServicesAndInitializesAndTicksInOrder) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = DataDir("started");
    {
        app::Game game(o);
        ASSERT_TRUE(game.Start());
        engine::Container& container = game.GetContainer();
        using Names = std::vector<std::string>;
        // The sound service too, though made on first use otherwise: the popup stack asks for it at once.
        EXPECT_EQ(
            container.EagerServices(),
            (Names{"core::DebugService", "core::GraphicPlatformController", "core::InternetConnection",
                   "core::LoadscreenManager",
                   "core::PopupManager", "core::SoundManager", "core::GoogleSheetsLocalizationController",
                   "core::ContentService", "krt::AdvertismentController", "krt::AdvertismentBannerController",
                   "krt::AdvertismentSoundSwitcher", "krt::MediationAdBehavior", "core::PushController",
                   "frontend::CategoriesConfig"}));
        // Ascending initialize order, registration order within one; the localization controller, bound under
        // its interface only, is never initialized.
        EXPECT_EQ(
            container.InitializeOrder(),
            (Names{"core::DebugService", "core::HalvornTeamHolder", "core::AppTimeCounterService",
                   "core::GraphicPlatformController", "core::SoundSavedSettings", "krt::AdvertismentController",
                   "krt::AdvertismentBannerController", "krt::AdvertismentSoundSwitcher",
                   "krt::mediation::MediationController", "krt::mediation::MediationManualLoader",
                   "frontend::FeedbackController", "frontend::RateController", "core::AnalyticsUserProperties",
                   "core::FirebaseService", "core::BaseEventsSender", "frontend::CategoriesConfig",
                   "krt::KrtController"}));
        EXPECT_EQ(container.TickOrder(), (Names{"core::DeviceInfo", "core::MobileTextInput",
                                                "krt::AdvertismentBannerController",
                                                "krt::mediation::MediationController"}));

        // From the first frame on.
        game.RunFrame();
        EXPECT_EQ(game.GetEngine().TargetFrameRate(), 60);
        EXPECT_EQ(game.GetEngine().AntiAliasing(), 2);
        EXPECT_TRUE(game.GetEngine().ScreenNeverSleeps());
        EXPECT_TRUE(core::utils::FileManager::IsConfigured());
    }
    // The file facade pointed at the engine's resources, which went with the game.
    EXPECT_FALSE(core::utils::FileManager::IsConfigured());
    const auto afterwards = core::utils::FileManager::LoadFromResources<int>("Configs/Anything");
    EXPECT_EQ(afterwards.error, core::utils::FileError::NotConfigured);
    fs::remove_all(o.dataDir);
}
