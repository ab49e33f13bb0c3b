/*
 * Builds a working application world for menu tests and keeps its outside services, such as
 * adverts, analytics, alert dialogs, opened links and the parental gate, within the test's reach.
 * Recording doubles sit behind the real sender and installers: a test changes a service or taps
 * something, steps frames through the harness, then reads what the doubles collected. The app
 * container binds the rig's own members by instance, so the test and the application share the
 * same objects. For that reason the harness is built after those members and taken down before
 * them.
 */
#pragma once
#include "core/popups/AskingGate.h"
#include "core/popups/PopupHarness.h"

#include "core/analytics/BaseEventsSender.h"
#include "core/analytics/IAdvertismentController.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/content/ContentServiceInstaller.h"
#include "core/debug/IDebugService.h"
#include "core/debug/RuntimeEnvironment.h"
#include "core/dialogs/RecordingAlertDialogPresenter.h"
#include "core/install/InternetConnectionInstaller.h"
#include "core/install/SystemDialogInstaller.h"
#include "core/internet/InternetConnection.h"
#include "core/parental/IParentalControl.h"
#include "core/popups/PopupsConfigLoader.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Reachability.h"
#include "frontend/menu/CategoriesConfig.h"
#include "frontend/menu/MenuSideButtons.h"
#include "frontend/menu/SelectSubCategoryTemplates.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "BuildPaths.h"

namespace menutest {

// The advert networks' end of the facade: which adverts are ready, and what the game asked to show. The
// test raises the networks' reports itself.
struct ScriptedAdverts final : core::IAdvertismentController {
    bool rewarded = false, interstitial = false;
    std::vector<std::string> shown; // "Rewarded:tag"
    bool IsInitialized() const override { return true; }
    bool IsAvailable(core::AdType type) const override {
        // The two flags drive the rewarded and interstitial answers, while a banner counts as
        // ready whatever they say.
        return (type == core::AdType::Rewarded && rewarded) ||
               (type == core::AdType::Interstitial && interstitial) || type == core::AdType::Banner;
    }
    void Show(core::AdType type, const std::string& tag) override {
        // Readiness is not consulted here, so a request for an advert that is not ready is
        // recorded as well.
        shown.push_back(std::string(core::AdTypeName(type)) + ":" + tag);
    }
    // Forced and plain requests leave the same entry, and `shown` cannot tell them apart.
    void ShowForced(core::AdType type, const std::string& tag) override { Show(type, tag); }
    // The fallback type is dropped: asking for a rewarded advert with an interstitial behind it
    // records just the rewarded one.
    void Show(core::AdType first, core::AdType, const std::string& tag) override { Show(first, tag); }
};

// The analytics SDK's end of the sender: the events that left the app, "group:text" for grouped ones.
struct RecordingAnalytics final : core::IAnalyticsService {
    std::vector<std::string> events;
    void Initialize() override {}
    std::string_view Name() const override { return "Recording"; }
    std::string_view Version() const override { return ""; }
    bool IsInitialized() const override { return true; }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, const std::vector<std::string>&) override {
        events.emplace_back(name);
    }
    void LogEvent(std::string_view, const core::AnalyticsParameters& parameters) override {
        // The event's own name is dropped and every parameter becomes an entry of its own: key
        // "CR_PUSH_RATE" with value "Rate-Open" is kept as "CR_PUSH_RATE:Rate-Open". An event with
        // an empty parameter list adds nothing.
        for (const auto& p : parameters)
            events.push_back(p.key + ":" + core::AnalyticsValueText(p.value));
    }
    void SetUserProperty(core::AnalyticsUserPropertyId, std::string_view) override {}
};

// The debug service's lines with their colours.
struct RecordingDebug final : core::IDebugService {
    std::vector<std::string> lines;
    void Initialize() override {}
    void Dispose() override {}
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void Log(std::string_view message, engine::Color color) override {
        // Pure green (0, 1, 0) gets the green mark; blue is not looked at, and a colour outside
        // the two limits is marked "[colour]". Lines logged without a colour carry no mark, so an
        // expected line has to include the suffix exactly when a colour was passed.
        lines.push_back(std::string(message) + (color.g > 0.9f && color.r < 0.1f ? " [green]" : " [colour]"));
    }
    // The first argument is dropped in both of these overloads, which leaves lines comparable by
    // message alone.
    void Log(std::string_view, std::string_view message) override { Log(message); }
    void Log(std::string_view, std::string_view message, engine::Color color) override {
        Log(message, color);
    }
};

// The popup harness over the shipped popup table and resources, with the application services the menu
// uses: the real cycle, content service, category order, internet check and dialogs (offline when told),
// the analytics sender, a gate that asks, and scripted adverts. App-cache files live on a temp dir.
class MenuRig {
public:
    // Tests fill this with designated initialisers, which C++ accepts only in declaration order:
    // `{.text = false, .platform = p}` compiles, the reverse does not. Reordering the fields
    // breaks such callers.
    struct Options {
        bool adsEnabled = true;
        bool text = true;
        engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
        std::function<void(engine::Container&)> appBindings = {}; // more application services
    };

    popuptest::PackedResources packed;
    engine::Reachability reachability; // never started: only its override answers
    core::RecordingAlertDialogPresenter dialogs;
    ScriptedAdverts adverts;
    RecordingAnalytics analytics;
    // Built from references to the two doubles above. Members are constructed in declaration
    // order, so it has to stay below them.
    core::BaseEventsSender sender{analytics, adverts};
    popuptest::AskingGate gate;
    RecordingDebug debug;
    engine::DeviceServices device;
    core::RuntimeEnvironment environment;
    // Stays null when the resource cannot be loaded, and the binding is then left out.
    std::unique_ptr<gameplay::GameplayItemsConfig> items;
    std::unique_ptr<popuptest::PopupHarness> harness;

    // A delegating constructor stands in for a default argument: the nested struct's default
    // member initialisers cannot be used in a default argument while the enclosing class is still
    // incomplete.
    MenuRig() : MenuRig(Options{}) {}
    explicit MenuRig(Options options) : environment{options.platform, false} {
        // Every rig starts online; a test that wants to be offline overrides this again after
        // construction.
        reachability.SetOverride(true);
        device.SetPlatform(options.platform);
        device.Urls().SetRecording(true);
        engine::Resources resources{{GAME_SOURCE_RESOURCES}};
        if (auto json = resources.LoadJson(gameplay::GameplayItemsConfig::ResourcePath))
            items = gameplay::GameplayItemsConfig::FromJson(*json);
        sender.Initialize();
        popuptest::PopupHarness::Options o;
        o.text = options.text;
        o.table = core::PopupsConfigLoader::LoadConfig();
        // The options are captured by value because the function object is stored in the harness
        // options and must not refer to the constructor's parameter. The rig is captured by
        // pointer, as its members are what gets bound.
        o.appBindings = [this, options](engine::Container& app) {
            app.Bind<core::RuntimeEnvironment>().FromInstance(environment);
            app.Bind<engine::DeviceServices>().FromInstance(device);
            app.Bind<engine::Reachability>().FromInstance(reachability);
            app.Bind<core::IAlertDialogPresenter>().FromInstance(dialogs);
            core::SystemDialogInstaller::Install(app);
            core::InternetConnectionInstaller<core::InternetConnection>::Install(app);
            app.Bind<core::IAdvertismentController>().FromInstance(adverts);
            app.Bind<core::BaseEventsSender>().FromInstance(sender);
            app.Bind<core::IParentalControl>().FromInstance(gate);
            app.Bind<core::IDebugService>().FromInstance(debug);
            if (items) app.Bind<gameplay::GameplayItemsConfig>().FromInstance(*items);
            core::ContentServiceInstaller::Install(app, options.adsEnabled);
            // The installer would read the item table through the engine's resources, which this world has
            // not.
            app.Bind<gameplay::CurrentCycle>()
                .FromFactory([](engine::Container& c) {
                    engine::Container* owner = &c;
                    return std::make_unique<gameplay::CurrentCycle>(
                        c.Resolve<core::LevelChanger>(), c.Resolve<engine::PreferenceStore>(),
                        [owner]() -> const gameplay::ICategoryOrder* {
                            // The order is looked up at each call, not when the cycle is created,
                            // so the cycle can be bound before the categories are installed below.
                            // The captured container pointer ties this callback to the container's
                            // lifetime.
                            return owner->TryResolve<gameplay::ICategoryOrder>();
                        });
                })
                .AsSingle();
            frontend::CategoriesConfigInstaller::Install(app);
            // Runs after the rig's own bindings. The check matters because calling an empty
            // std::function throws.
            if (options.appBindings) options.appBindings(app);
        };
        harness = std::make_unique<popuptest::PopupHarness>(o);
        // Templates are registered in the harness's world, so this has to wait until the harness
        // exists.
        frontend::SelectSubCategoryTemplates::Register(harness->world);
        frontend::MenuSideButtons::RegisterTemplates(harness->world);
    }
    // The application goes first, while the doubles it was given by reference are still alive.
    ~MenuRig() { harness.reset(); }

    popuptest::PopupHarness& h() { return *harness; }
    engine::Container& App() { return *harness->app; }
    // Looked up at each call: after a scene load this is the new scene's container, so a reference
    // kept from before the load should not be used.
    engine::Container& Scene() { return *harness->world.ActiveScene().GetContainer(); }
    gameplay::CurrentCycle& Cycle() { return App().Resolve<gameplay::CurrentCycle>(); }
    frontend::CategoriesConfig& Categories() { return App().Resolve<frontend::CategoriesConfig>(); }
    std::string SceneName() { return harness->world.ActiveScene().Name(); }
    // Frames until a started scene load has finished (at most two seconds).
    void WaitForLoad() {
        // The limit of 120 steps keeps a stuck load from hanging the test. Running out is not
        // reported here, so the caller's own checks have to notice it. The two further frames run
        // in either case.
        for (int i = 0; i < 120 && harness->changer->IsLoadingStarted(); ++i)
            harness->Step();
        harness->Frames(2);
    }
};

} // namespace menutest
