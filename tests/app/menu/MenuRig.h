#pragma once
#include "app/level/LevelRig.h"
#include "core/analytics/BaseEventsSender.h"
#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupManager.h"
#include "core/ui/AbstractButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"

#include <SDL_events.h>

#include <optional>
#include <string>
#include <vector>

namespace menutest {

using frontend::MainMenuController;
using frontend::MainMenuState;

// A popup that stands in for one another branch builds: shown and hidden at once, it keeps the category it
// was opened with, and its buttons (if any) choose a sub-category the way the real one does.
class StandInPopup : public core::AbstractPopupScreen {
public:
    // The handler runs only when the popup is opened with a CategoryID, so category stays empty
    // after an opening without one.
    StandInPopup() {
        AcceptArgument<gameplay::CategoryID>([this](const gameplay::CategoryID& id) { category = id; });
    }
    std::optional<gameplay::CategoryID> category;

protected:
    // Calling back inside the call means there is no animation to step frames for. The popup
    // counts as shown as soon as its opener gets the callback.
    void OnShow(Action callback) override { callback(); }
    void OnHide(Action callback) override { callback(); }
};

class StandInSubCategoryButton : public core::AbstractButton {
public:
    // Keeps references to the level changer and the cycle, so both must outlive the button.
    StandInSubCategoryButton(int subCategory, core::LevelChanger& levelChanger, gameplay::CurrentCycle& cycle)
        : _subCategory(subCategory), _levelChanger(levelChanger), _cycle(cycle) {}

protected:
    void ButtonAction() override {
        // The sub-category is stored before the load starts, so nothing the load sets off can read
        // the previous choice.
        _cycle.SetSelectedSubcategory(_subCategory);
        _levelChanger.StartLoadLevel(core::LevelId::Familiarization, true);
    }

private:
    int _subCategory;
    core::LevelChanger& _levelChanger;
    gameplay::CurrentCycle& _cycle;
};

// The real game, by default with the menu's popups stood in for; fingers and keys go in as SDL events.
class MenuRig : public leveltest::LevelRig {
public:
    explicit MenuRig(int width = 480, int height = 270, bool standInPopups = true,
                     std::filesystem::path screenshots = {})
        : LevelRig(width, height, std::move(screenshots)) {
        // Statics left by an earlier test in the same process would otherwise decide how this menu
        // starts.
        MainMenuController::ResetStatics();
        frontend::StartGorvel::ResetStatics();
        if (standInPopups) {
            RegisterStandIn("Popups/SelectSubCategory", true);
            // This one gets no buttons, so a test can only see that it opened and with which
            // category.
            RegisterStandIn("Popups/ParentalCustomization", false);
        }
        auto& funnels = Container().Resolve<core::BaseEventsSender>().FunnelsEventsGroup();
        // The handler is given no id, so it asks the group for the current one each time the event
        // is raised.
        _screens = funnels.OnChangeScreen.Subscribe(
            [this, &funnels] { screens.push_back(funnels.CurrentScreenId()); });
    }
    // This body runs before LevelRig's destructor, so the statics are cleared while the base's
    // world still exists.
    ~MenuRig() {
        MainMenuController::ResetStatics();
        frontend::StartGorvel::ResetStatics();
    }

    // Every screen the funnels group was told about, in order.
    std::vector<std::string> screens;

    // Looked up afresh on each call and null while the scene has no such object. Don't keep the
    // pointer over a scene load, because the object goes with its scene.
    MainMenuController* Menu() {
        auto* o = World().ActiveScene().FindObject("MainMenuController");
        return o ? o->GetComponent<MainMenuController>() : nullptr;
    }
    frontend::GorvelScroll* Train() {
        auto* o = World().ActiveScene().FindObject("GorvelScroll");
        return o ? o->GetComponent<frontend::GorvelScroll>() : nullptr;
    }
    frontend::StartGorvel* StartTrain() {
        auto* o = World().ActiveScene().FindObject("StartGorvel");
        return o ? o->GetComponent<frontend::StartGorvel>() : nullptr;
    }
    engine::GameObject* Object(const std::string& name) { return World().ActiveScene().FindObject(name); }
    core::PopupManager& Popups() { return Container().Resolve<core::PopupManager>(); }
    // Needs the train in the scene, so call it after InMenu. Segments whose reference is empty are
    // passed over, and null means no carriage has this category.
    frontend::CarriageCategory* Carriage(gameplay::CategoryID id) {
        for (auto& ref : Train()->Segments())
            if (auto* c = ref.Get(); c && c->CategoryId() == id) return c;
        return nullptr;
    }
    engine::GameObject& Content() { return *Train()->Scroll()->GetScrollableArea()->ContentContainer(); }

    // Waits for the menu scene (from the start-up scene or another) and its first frame.
    bool InMenu() {
        // Up to 900 frames for the scene with its controller and train, then up to 600 for the
        // load to end. If the first wait fails the second is not run.
        return RunUntil([&] { return SceneName() == "MainMenu" && Menu() && Train(); }, 900) &&
               RunUntil([&] { return !Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
    }
    // Loads the menu again, without the load screen.
    bool ReloadMenu() {
        // A load still under way is allowed to end first, so the reload doesn't overlap it.
        RunUntil([&] { return !Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
        engine::Ref<MainMenuController> old;
        // The old controller is remembered because the scene name is the same before and after.
        // Without it, Menu() would find the outgoing controller and the wait would end at once.
        if (Menu()) old = *Menu();
        Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::MainMenu, false);
        // The reference turns empty when the old controller is destroyed, so this asks for the old
        // one gone and a new one present.
        return RunUntil([&] { return !old && Menu(); }, 600) && InMenu();
    }
    bool RunUntilState(MainMenuState state, int maxFrames = 600) {
        // A missing menu counts as not there yet, so the wait can begin in the middle of a load.
        return RunUntil([&] { return Menu() && Menu()->State() == state; }, maxFrames);
    }

    void TapWorld(engine::Vec3 at) { Tap(at); }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        // SDL copies the event into its queue, so the local variable may go out of scope before a
        // frame reads it.
        SDL_PushEvent(&e);
    }
    void BackKey() {
        Key(SDL_KEYDOWN, SDLK_ESCAPE);
        // The frame between press and release lets the game see the key held before it goes up.
        Frames(1);
        Key(SDL_KEYUP, SDLK_ESCAPE);
        Frames(1);
    }
    // A tap on a popup's object, seen through the popup camera.
    void TapPopupObject(const engine::GameObject& object) {
        // Worked out once, so press and release land on the same spot even if the object moves in
        // between.
        const engine::Vec2 s =
            Popups().GetPopupCamera().GetCamera()->WorldToScreenPoint(object.GetTransform().Position());
        Finger(SDL_FINGERDOWN, s);
        Frames(1);
        Finger(SDL_FINGERUP, s);
        Frames(1);
    }
    StandInPopup* TopStandIn() {
        return dynamic_cast<StandInPopup*>(Popups().PopupAt(Popups().StackSize() - 1));
    }

private:
    // The builder runs later, each time the path is instantiated, so it captures the flag by value
    // and takes the world and container as arguments.
    void RegisterStandIn(const std::string& path, bool subCategoryButtons) {
        World().RegisterTemplate(
            path,
            [subCategoryButtons](engine::World& w, engine::Transform* parent,
                                 engine::Container& c) -> engine::GameObject& {
                engine::GameObject& root = w.CreateObject("StandInPopup", parent);
                root.AddComponent<StandInPopup>();
                if (subCategoryButtons)
                    for (int sub = 1; sub <= 5; ++sub) {
                        engine::GameObject& b =
                            w.CreateObject("SubCategory" + std::to_string(sub), &root.GetTransform());
                        // Centres the row on the popup: buttons 1 to 5 sit at x = -6, -3, 0, 3 and
                        // 6.
                        b.GetTransform().SetLocalPosition({static_cast<float>(sub - 3) * 3.0f, 0, -1});
                        b.AddComponent<engine::BoxCollider>(engine::Vec3{2.5f, 2.5f, 0});
                        b.AddComponent<engine::UIItem>();
                        b.AddComponent<StandInSubCategoryButton>(sub, c.Resolve<core::LevelChanger>(),
                                                                 c.Resolve<gameplay::CurrentCycle>());
                    }
                return root;
            });
    }

    // Declared after screens and so destroyed before it, which ends the subscription while the
    // vector it fills is still alive.
    engine::Subscription _screens;
};

} // namespace menutest
