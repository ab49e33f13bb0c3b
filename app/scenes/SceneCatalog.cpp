/*
 * Registers a builder for each level id and the object templates that scenes and installers use.
 * Registration only stores the builders; the content is made when a builder is called with its
 * scene's container. A builder first binds the shared voice and popup services, then the back key,
 * and then branches to the logo, level or menu content, with a plain titled camera as the
 * fallback. Optional services are looked up with TryResolve, so a scene still builds, with less in
 * it, when one is not bound.
 */
#include "frontend/debug/DebugInstaller.h"
#include "app/scenes/SceneCatalog.h"

#include "app/scenes/SceneBackKey.h"
#include "app/scenes/StandaloneScenes.h"
#include "core/scenes/LevelId.h"
#include "core/install/CommonPopupInstaller.h"
#include "core/popups/PopupsCameraTemplate.h"
#include "core/popups/StockPopupTemplates.h"
#include "core/scenes/LoadscreenTemplate.h"
#include "engine/Container.h"
#include "frontend/menu/MenuSideButtons.h"
#include "frontend/menu/SelectSubCategoryTemplates.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/install/VoiceInstaller.h"
#include "gameplay/scenes/LevelScene.h"
#include "gameplay/scenes/LevelTemplates.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/TutorialHands.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "frontend/customization/CategoriesConfigSelection.h"
#include "frontend/customization/CustomizationPopup.h"
#include "frontend/customization/CustomizationPopupArt.h"
#include "frontend/customization/ICategoriesSelection.h"
#include "frontend/logo/LogoScene.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuScene.h"
#include "frontend/rate/RatePopupTemplate.h"
#include "krt/ads/IAskForConsent.h"

namespace app {
namespace {

// The switch has no default, which lets a compiler warn about an id without a colour; a value
// outside the list falls through to white. Only the fallback scene uses these colours.
engine::Color SceneColour(core::LevelId id) {
    switch (id) {
    case core::LevelId::Logo: return {1.0f, 1.0f, 1.0f};
    case core::LevelId::MainMenu: return {0.53f, 0.81f, 0.92f};
    case core::LevelId::Painting: return {0.98f, 0.85f, 0.55f};
    case core::LevelId::Rinkle: return {0.62f, 0.86f, 0.55f};
    case core::LevelId::SelectRight: return {0.96f, 0.70f, 0.72f};
    case core::LevelId::HiddenObject: return {0.74f, 0.68f, 0.90f};
    case core::LevelId::Familiarization: return {0.99f, 0.93f, 0.62f};
    case core::LevelId::Practice: return {0.67f, 0.88f, 0.86f};
    }
    return engine::Color::White();
}

// Until a scene has its own content it shows its name.
void AddTitle(engine::World& world, engine::Container& c, core::LevelId id) {
    // Without a text renderer in the container the scene simply stays untitled.
    auto* text = c.TryResolve<engine::TextRenderer>();
    if (!text) return;
    engine::GameObject& title = world.CreateObject("Title");
    auto& label = title.AddComponent<engine::Label>(*text);
    label.SetText(std::string(core::LevelName(id)));
    label.SetFontSize(1.1f);
    label.SetColor({0.17f, 0.24f, 0.42f, 1.0f});
}

void AddMainCamera(engine::World& world, engine::Color background) {
    engine::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // Ten units back on z, so content laid out at z = 0 is not at the camera's own position.
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(background);
}

// The start-up windows; the consent question asks the advert layer's consent store, when one is bound.
void BuildLogo(engine::World& world, engine::Container& c) {
    frontend::logo::WindowAskForConsent::ConsentStore consent;
    // Both callbacks hold the plain pointer, so the consent service must outlive the logo windows.
    // When none is bound, the callbacks stay empty and the window receives a store without
    // functions.
    if (auto* ask = c.TryResolve<krt::IAskForConsent>()) {
        consent.consentExists = [ask] { return ask->ConsentExists(); };
        consent.setConsentResult = [ask](bool result) { ask->SetConsentResult(result); };
    }
    frontend::logo::LogoScene::Build(world, c, std::move(consent));
}

// The first-run questionnaire over the menu; its answers go to the app's category order when one is bound.
void BuildCustomization(engine::World& world, engine::Container& c, frontend::MainMenuController& menu) {
    // The factory uses Resolve, which expects the config to be there, so the binding is made only
    // after this check. Without the config, the TryResolve below finds no selection made here, and
    // the popup has to cope with a null one.
    if (c.TryResolve<frontend::CategoriesConfig>())
        c.Bind<frontend::ICategoriesSelection>()
            .To<frontend::CategoriesConfigSelection>()
            .FromFactory([](engine::Container& sc) {
                return std::make_unique<frontend::CategoriesConfigSelection>(sc.Resolve<frontend::CategoriesConfig>());
            })
            .AsSingle();
    auto& popup = frontend::CustomizationPopupArt::Build(world, c, c.TryResolve<frontend::ICategoriesSelection>());
    // No inactivity hint over the questionnaire, when the menu has hints.
    if (auto* hints = c.TryResolve<gameplay::BaseTutorialController>()) {
        // The popup may call back after the hint controller is gone, so the callback keeps a Ref
        // and tests it on each call instead of holding a raw pointer.
        engine::Ref<gameplay::BaseTutorialController> ref(hints);
        popup.SetUserInactiveTimer([ref](float seconds) {
            if (ref) ref->SetUserInactiveTimer(seconds);
        });
    }
    menu.SetCustomizationPopup(&popup);
}

} // namespace

// The id is captured by value because it changes with each turn of the loop. The world is captured
// by reference, so it must outlive the builders it stores.
void RegisterScenes(engine::World& world) {
    for (core::LevelId id : core::AllLevelIds) {
        world.RegisterScene(std::string(core::LevelName(id)), [id, &world](engine::Scene&, engine::Container& c) {
            // The voice-phrase queue serves the menu and every level, not the start-up windows.
            if (id != core::LevelId::Logo) {
                // These come before any content, so that components created further down can
                // already resolve the voice queue and the popups.
                gameplay::VoiceInstaller::Install(c);
                core::CommonPopupInstaller::Install(c);
            }
            SceneBackKey::Install(world, c, id);
            if (id == core::LevelId::Logo) {
                BuildLogo(world, c);
                return;
            }
            // A new level id has to be added to this condition to get real level content; left
            // out, it ends at the plain camera and title below.
            if (id == core::LevelId::Familiarization || id == core::LevelId::Practice ||
                id == core::LevelId::SelectRight || id == core::LevelId::HiddenObject ||
                id == core::LevelId::Painting || id == core::LevelId::Rinkle) {
                gameplay::LevelScene::Build(world, c, id);
                return;
            }
            if (id == core::LevelId::MainMenu) {
                // The menu goes first because the questionnaire is attached to the controller this
                // returns, and it looks for a hint controller in the same container.
                frontend::MainMenuController& menu = frontend::MainMenuScene::Build(world, c);
                BuildCustomization(world, c, menu);
                return;
            }
            AddMainCamera(world, SceneColour(id));
            AddTitle(world, c, id);
        });
    }
    RegisterStandaloneScenes(world);
}

// Templates are found by resource path, such as "Common/Loadscreen" in GlobalTemplates, so they
// must be registered before something creates an object from them.
void RegisterTemplates(engine::World& world) {
    core::RegisterLoadscreenTemplate(world);
    core::RegisterPopupsCameraTemplate(world);
    frontend::RegisterDebugPanelTemplate(world);
    core::RegisterStockPopupTemplates(world);
    frontend::RegisterRatePopupTemplate(world);
    frontend::SelectSubCategoryTemplates::Register(world);
    frontend::MenuSideButtons::RegisterTemplates(world);
    gameplay::TutorialHands::Register(world);
    // The level templates follow the item-set table; a missing or damaged table logs and makes none.
    if (auto json = world.LoadJsonResource(gameplay::GameplayItemsConfig::ResourcePath))
        gameplay::LevelTemplates::Register(world, *gameplay::GameplayItemsConfig::FromJson(*json));
}

} // namespace app
