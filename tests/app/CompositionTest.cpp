/*
 * Checks the composition root from two sides. The first test runs the installer on a container
 * that is never started, through a subclass that notes each step and the services that became
 * bound while it ran, and compares the notes with the table built by Markers(). The second test
 * starts the whole game headless and compares the container's lists of eager, initialized and
 * ticking classes with expected orders, filtering both sides through two small helpers so that
 * classes outside the expected lists do not matter. Both tests work on a data folder named after
 * the process and delete it at the end.
 */
#include "app/Game.h"
#include "app/GlobalInstaller.h"
#include "core/analytics/AnalyticsUserProperties.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/FirebaseService.h"
#include "core/content/IContentService.h"
#include "core/debug/IDebugService.h"
#include "core/device/DeviceInfo.h"
#include "core/device/IOSNativeReview.h"
#include "core/dialogs/ISystemDialogService.h"
#include "core/files/FileManager.h"
#include "core/graphics/GraphicPlatformController.h"
#include "core/internet/IInternetConnection.h"
#include "core/localization/ILocalizationController.h"
#include "core/notifications/PushController.h"
#include "core/parental/IParentalControl.h"
#include "core/parental/IParentalControlShowMode.h"
#include "core/parental/ParentalControlShowMode.h"
#include "core/popups/PopupManager.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LoadscreenManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundSavedSettings.h"
#include "core/team/HalvornTeamHolder.h"
#include "core/textinput/MobileTextInput.h"
#include "core/time/AppTimeCounterService.h"
#include "engine/Container.h"
#include "engine/Engine.h"
#include "frontend/feedback/FeedbackController.h"
#include "frontend/logo/COPPA.h"
#include "frontend/menu/CategoriesConfig.h"
#include "frontend/rate/RateController.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/cycle/ICategoryOrder.h"
#include "gameplay/level/IFeedbackRequestChecker.h"
#include "gameplay/level/IPushRequestChecker.h"
#include "krt/ads/AdvertismentController.h"
#include "krt/ads/IAskForConsent.h"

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

// Gives a path and makes sure nothing is there; the folder itself is not created here. The name
// keeps the two tests apart and the process id keeps parallel runs apart: "steps" in process 4242
// ends in murrel-composition-steps-4242.
fs::path DataDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("murrel-composition-" + name + "-" + std::to_string(::getpid()));
    // A run that was killed earlier under the same process id may have left files, and saved data
    // from it would change the start. A missing folder is no error for remove_all.
    fs::remove_all(dir);
    return dir;
}

// The services the composition binds, each with the step that must bind it (the name of the step operation
// that makes the call); a service is listed here once it exists in the code.
struct Marker {
    // The label written into the notes and looked up again as a plain string, so it must be unique
    // within the table. It need not be a class name.
    std::string name;
    // Must equal the string an override passes to Note, which is not always the method's suffix:
    // InstallContentService is noted as "Content".
    std::string step;
    // Takes the container as an argument and keeps no state, so the same question can be put
    // before and after a step.
    std::function<bool(engine::Container&)> bound;
};

// Turns a compile-time type into a run-time question, which lets services of unrelated types stand
// in one table. It asks for the binding and does not resolve the service.
template <class T> std::function<bool(engine::Container&)> Bound() {
    return [](engine::Container& c) { return c.template HasBinding<T>(); };
}

// Builds the table anew on each call, with the same rows in the same order; Note relies on that
// when it matches two calls by index. A new service needs one row here, with the type it is looked
// up by, which is an interface in some rows. DebugPanel is the one step without a row.
std::vector<Marker> Markers() {
    return {
        // The common services, then the internet connection, both from the first step.
        {"ISystemDialogService", "Common", Bound<core::ISystemDialogService>()},
        {"IDebugService", "Common", Bound<core::IDebugService>()},
        {"HalvornTeamHolder", "Common", Bound<core::HalvornTeamHolder>()},
        {"COPPA", "Common", Bound<frontend::COPPA>()},
        {"DeviceInfo", "Common", Bound<core::DeviceInfo>()},
        {"AppTimeCounterService", "Common", Bound<core::AppTimeCounterService>()},
        {"IOSNativeReview", "Common", Bound<core::IOSNativeReview>()},
        {"MobileTextInput", "Common", Bound<core::MobileTextInput>()},
        {"IInternetConnection", "Common", Bound<core::IInternetConnection>()},
        {"LevelChanger", "LevelChanger", Bound<core::LevelChanger>()},
        {"LoadscreenManager", "LevelChanger", Bound<core::LoadscreenManager>()},
        {"PopupManager", "Popups", Bound<core::PopupManager>()},
        {"SoundSavedSettings", "Sounds", Bound<core::SoundSavedSettings>()},
        {"SoundManager", "Sounds", Bound<core::SoundManager>()},
        {"ILocalizationController", "Localization", Bound<core::ILocalizationController>()},
        {"IContentService", "Content", Bound<core::IContentService>()},
        {"AdvertismentController", "Advertisment", Bound<krt::AdvertismentController>()},
        {"IAskForConsent", "Advertisment", Bound<krt::IAskForConsent>()},
        {"PushController", "PushNotifications", Bound<core::PushController>()},
        {"PushRequestChecker", "PushNotifications", Bound<gameplay::IPushRequestChecker>()},
        {"FeedbackController", "Feedback", Bound<frontend::FeedbackController>()},
        {"FeedbackRequestChecker", "Feedback", Bound<gameplay::IFeedbackRequestChecker>()},
        {"RateController", "Rate", Bound<frontend::RateController>()},
        {"AnalyticsUserProperties", "Analytics", Bound<core::AnalyticsUserProperties>()},
        {"FirebaseService", "Analytics", Bound<core::FirebaseService>()},
        {"BaseEventsSender", "Analytics", Bound<core::BaseEventsSender>()},
        {"MathParentalControl", "ParentalControl", Bound<core::IParentalControl>()},
        {"the gate's popup show mode", "ParentalControl",
         [](engine::Container& c) {
             // This binding is looked up by an id as well as by its type, which Bound<T>() cannot
             // express, hence the lambda written out.
             return c.HasBinding<core::IParentalControlShowMode>(
                 engine::BindingId(core::ParentalControlShowMode::Popup));
         }},
        {"CurrentCycle", "Gameplay", Bound<gameplay::CurrentCycle>()},
        {"CategoriesConfig", "Gameplay", Bound<frontend::CategoriesConfig>()},
        {"GameplayItemsConfig", "Gameplay", Bound<gameplay::GameplayItemsConfig>()},
    };
}

// The names of `actual` that `order` lists, in the order they came: equal to `order` filtered the same way
// when the relative order holds.
std::vector<std::string> Among(const std::vector<std::string>& actual,
                               const std::vector<std::string>& order) {
    // Repeats in `actual` are kept, so a class that comes twice makes the comparison fail. With
    // order {A, B} and actual {X, B, A, B} the result is {B, A, B}.
    std::vector<std::string> out;
    for (const auto& name : actual)
        if (std::find(order.begin(), order.end(), name) != order.end()) out.push_back(name);
    return out;
}
// The counterpart of Among: it walks the expected order and drops what `actual` lacks. With order
// {A, B, C} and actual {C, X, A} this gives {A, C} while Among gives {C, A}, so the wrong order
// shows. With actual {A, X, C} both give {A, C} and the absent B is tolerated.
std::vector<std::string> Present(const std::vector<std::string>& order,
                                 const std::vector<std::string>& actual) {
    // Built from `order`, so a name repeated in `actual` still appears once here; this is what
    // makes a repeat visible against Among.
    std::vector<std::string> out;
    for (const auto& name : order)
        if (std::find(actual.begin(), actual.end(), name) != actual.end()) out.push_back(name);
    return out;
}

// The composition root with every step noted, together with the markers that step bound.
class NotingInstaller : public app::GlobalInstaller {
public:
    using Steps = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // Keeps a reference to the container the base class is given, so Note looks at the same
    // bindings the base makes. The container must outlive the installer.
    NotingInstaller(engine::Container& container, engine::Engine& engine)
        : GlobalInstaller(container, engine), _container(container) {}
    // One entry per call of an override, in the order the calls finished: the step's label and the
    // markers that became bound during it. A step that ran twice would have two entries.
    Steps steps;

    // InstallBindings reaches this override, which hands the real work back to the base. The
    // qualified name in the lambda matters: a plain InstallCommon() would dispatch to this
    // override again and never end. The overrides below follow the same pattern, and a new step
    // needs one too, or it goes unnoted.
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
    // The label is shorter than the method's name; the marker table and the expected order use
    // this spelling.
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
    // No marker belongs to this step, so its list should be empty. A service that another step
    // owns would show up here if it were bound too early.
    void InstallDebugPanel() override {
        Note("DebugPanel", [this] { GlobalInstaller::InstallDebugPanel(); });
    }
    void InstallGameplay() override {
        Note("Gameplay", [this] { GlobalInstaller::InstallGameplay(); });
    }

private:
    // Finds what a step binds by difference: a marker unbound before the call and bound after it
    // belongs to the step. The entry is appended after the body returns, so if one step called
    // another, the inner one would be listed first and its services would count for both.
    void Note(std::string step, const std::function<void()>& run) {
        std::vector<bool> before;
        // The snapshot has to be complete before the body runs; afterwards old and new bindings
        // can't be told apart.
        for (auto& marker : Markers())
            before.push_back(marker.bound(_container));
        run();
        std::vector<std::string> added;
        // Index into `before`, advanced together with the second walk over the markers.
        std::size_t i = 0;
        // The increment stands in the left operand of &&, which is evaluated for each marker, so
        // the index stays in step even when the right side is skipped.
        for (auto& marker : Markers())
            if (!before[i++] && marker.bound(_container)) added.push_back(marker.name);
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
    // A container made by hand on the engine's world, in place of the one a Game would own, so
    // that nothing starts it.
    engine::Container container(&engine.GetWorld());
    container.Bind<engine::Engine>().FromInstance(engine);
    NotingInstaller installer(container, engine);
    // The base runs its sequence of steps, and the virtual calls land in the noting overrides.
    installer.InstallBindings();

    // The step operations run once each, in their fixed order.
    std::vector<std::string> order;
    for (const auto& [step, added] : installer.steps)
        order.push_back(step);
    // Comparing the whole list catches a missing, additional, repeated or swapped step in one
    // check.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Common", "LevelChanger", "Popups", "Sounds", "Localization",
                                        "Content", "Advertisment", "PushNotifications", "Feedback", "Rate",
                                        "Analytics", "ParentalControl", "DebugPanel", "Gameplay"}));
    // Each service is bound by its own step, none earlier or later.
    for (const Marker& marker : Markers()) {
        // Puts the marker's name into a failure message, since the comparison below shows step
        // names only.
        SCOPED_TRACE(marker.name);
        // Stays empty when no step bound the service, so a forgotten binding fails as "" against
        // the expected step.
        std::string boundIn;
        for (const auto& [step, added] : installer.steps)
            if (std::find(added.begin(), added.end(), marker.name) != added.end()) boundIn = step;
        EXPECT_EQ(boundIn, marker.step);
    }
    // Read straight after the installing, with no frame run, so these engine settings must already
    // hold by then.
    EXPECT_EQ(engine.AntiAliasing(), 2);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    EXPECT_TRUE(engine.ScreenNeverSleeps());
    fs::remove_all(o.dataDir);
}

// Looks at one started game from several angles. The container reports its classes as qualified
// names, so the expectations are plain strings and a renamed class or namespace must be changed
// here as well.
TEST(Composition, TheStartedAppMakesItsEagerServicesAndInitializesAndTicksInOrder) {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = DataDir("started");
    {
        // The game has a block of its own, so it is destroyed before the checks on the file facade
        // and before its data folder is deleted.
        app::Game game(o);
        // Stops the test on failure, as the checks after it need a started container.
        ASSERT_TRUE(game.Start());
        engine::Container& container = game.GetContainer();
        using Names = std::vector<std::string>;
        // The eager services: each is made while the container is built, in registration order.
        const Names eager{"core::DebugService",
                          "core::PlatformsAtlasesHolder",
                          "core::GraphicPlatformController",
                          "core::InternetConnection",
                          "core::LoadscreenManager",
                          "core::PopupManager",
                          "core::GoogleSheetsLocalizationController",
                          "core::ContentService",
                          "krt::AdvertismentController",
                          "krt::AdvertismentBannerController",
                          "krt::AdvertismentSoundSwitcher",
                          "krt::MediationAdBehavior",
                          "core::PushController",
                          "frontend::CategoriesConfig"};
        const Names made = container.EagerServices();
        // Presence first: Present keeps just the expected names that were made, so it equals the
        // full list only if none is absent.
        EXPECT_EQ(Present(eager, made), eager) << "an eager service is not eager";
        // Then the order, and that none of them was made twice.
        EXPECT_EQ(Among(made, eager), eager);
        // Made on first use: none of these is made eagerly.
        for (const char* lazy : {"core::LevelChanger", "gameplay::CurrentCycle",
                                 "gameplay::GameplayItemsConfig", "frontend::COPPA", "core::IOSNativeReview"})
            EXPECT_EQ(std::count(made.begin(), made.end(), lazy), 0) << lazy;

        // Initialize: each participant once, ascending initialize order and registration order within one
        // value: the debug panel (-20) first, the SDK's controller (10) last, whatever was registered when.
        const Names initialize{"frontend::DebugPanel",
                               "core::DebugService",
                               "core::HalvornTeamHolder",
                               "core::AppTimeCounterService",
                               "core::GraphicPlatformController",
                               "core::SoundSavedSettings",
                               "core::VoiceManager",
                               "core::ContentService",
                               "krt::AdvertismentController",
                               "krt::AdvertismentBannerController",
                               "krt::AdvertismentSoundSwitcher",
                               "krt::mediation::MediationController",
                               "krt::mediation::MediationManualLoader",
                               "krt::mediation::MediationTestSuiteController",
                               "krt::CrosspromoController",
                               "krt::CrosspromoLoadManager",
                               "frontend::FeedbackController",
                               "frontend::RateController",
                               "core::AnalyticsUserProperties",
                               "core::FirebaseService",
                               "core::BaseEventsSender",
                               "frontend::CategoriesConfig",
                               "krt::KrtController"};
        const Names& ran = container.InitializeOrder();
        // Both sides are filtered, so a listed class that did not take part is tolerated here, for
        // example krt::KrtController. The list of needed names further down settles which ones
        // must be there.
        EXPECT_EQ(Among(ran, initialize), Present(initialize, ran));
        // Covers each class that ran, including those the expected list doesn't name.
        for (const auto& name : ran)
            EXPECT_EQ(std::count(ran.begin(), ran.end(), name), 1) << name << " initialized twice";
        // Those that exist here must take part.
        for (const char* needed :
             {"core::DebugService", "core::HalvornTeamHolder", "core::AppTimeCounterService",
              "core::SoundSavedSettings", "krt::AdvertismentController", "krt::AdvertismentBannerController",
              "krt::AdvertismentSoundSwitcher", "krt::mediation::MediationController",
              "krt::mediation::MediationManualLoader", "frontend::FeedbackController",
              "frontend::RateController", "core::AnalyticsUserProperties", "core::FirebaseService",
              "core::BaseEventsSender", "frontend::CategoriesConfig"})
            EXPECT_EQ(std::count(ran.begin(), ran.end(), needed), 1) << needed;
        // Bound under its interface only, the localization controller is never initialized.
        EXPECT_EQ(std::count(ran.begin(), ran.end(), "core::GoogleSheetsLocalizationController"), 0);

        // Ticks in registration order.
        const Names ticks{"core::DeviceInfo", "core::MobileTextInput", "core::VoiceManager",
                          "krt::AdvertismentBannerController", "krt::mediation::MediationController"};
        // Checks the order alone; a listed class that does not tick is left out on both sides.
        EXPECT_EQ(Among(container.TickOrder(), ticks), Present(ticks, container.TickOrder()));
        // These two must really be present, which the comparison before this one would not notice.
        EXPECT_EQ(Present({"core::DeviceInfo", "core::MobileTextInput"}, container.TickOrder()),
                  (Names{"core::DeviceInfo", "core::MobileTextInput"}));

        // The developer panel reads the chosen resolution through the core's interface.
        auto* graphics = container.TryResolve<core::IGraphicPlatformInfo>();
        // The pointer is dereferenced in the next check, so a null must end the test here.
        ASSERT_NE(graphics, nullptr);
        // Does not fix which resolution is chosen. It requires that the name given by the
        // interface agrees with the concrete controller: x2 reads "x2", and anything else reads
        // "x1".
        EXPECT_EQ(graphics->GraphicPlatformName(),
                  container.Resolve<core::GraphicPlatformController>().CurrentGraphicPlatform() ==
                          core::GraphicPlatform::x2
                      ? "x2"
                      : "x1");

        // From the first frame on.
        game.RunFrame();
        // The same three settings the first test reads after installing, now on the game's own
        // engine and after a real frame.
        EXPECT_EQ(game.GetEngine().TargetFrameRate(), 60);
        EXPECT_EQ(game.GetEngine().AntiAliasing(), 2);
        EXPECT_TRUE(game.GetEngine().ScreenNeverSleeps());
        EXPECT_TRUE(core::utils::FileManager::IsConfigured());
    }
    // The file facade pointed at the engine's resources, which went with the game.
    EXPECT_FALSE(core::utils::FileManager::IsConfigured());
    // The path and the type hardly matter: the error expected is about the facade's state, not
    // about the file. A load after the game has gone must report this instead of reaching for
    // resources that no longer exist.
    const auto afterwards = core::utils::FileManager::LoadFromResources<int>("Configs/Anything");
    EXPECT_EQ(afterwards.error, core::utils::FileError::NotConfigured);
    fs::remove_all(o.dataDir);
}
