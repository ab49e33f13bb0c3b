/*
 * Exercises the menu's side buttons by sending real finger events to them and checking what leaves
 * the application: links, debug lines, alert dialogs and the category order. A small scene is laid
 * over the menu rig for each case, so recorded links, lines and questions start empty. A tap on a
 * store or parents' button only raises the gate's question; nothing further happens until the test
 * answers it, and the answer then runs the rest of the road. The icon starter is tested without
 * that scene, on a bare rig with a counting icon.
 */
#include "MenuRig.h"
#include "core/ui/ICrosspromoIconButton.h"
#include "engine/render/Camera.h"
#include "frontend/menu/AnotherAppsButton.h"
#include "frontend/menu/IconStarter.h"
#include "frontend/menu/ParentalCustomizationButton.h"
#include "frontend/menu/PublisherButton.h"
#include "support/FingerEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using core::PopupId;
using frontend::MenuSideButtons;
using gameplay::CategoryID;

namespace {

// A corner of a menu of our own: its camera, the store buttons in a row at the upper left and the parents'
// button at the upper right, over the menu rig's services.
class SideButtonsScene {
public:
    // The rig is declared first and is therefore ready before this body runs. The camera must
    // exist before the first Tap, which uses it to place the finger, and the closing frames let
    // the new objects come alive before a test touches them.
    explicit SideButtonsScene(menutest::MenuRig::Options options = {}) : rig(options) {
        engine::World& w = rig.h().world;
        engine::GameObject& cameraObject = w.CreateObject("Main Camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        engine::GameObject& left = w.CreateObject("UpperLeft");
        left.GetTransform().SetLocalPosition({-7, 4, -1});
        store = MenuSideButtons::PlaceStoreButtons(w, rig.Scene(), left.GetTransform());
        engine::GameObject& right = w.CreateObject("UpperRight");
        right.GetTransform().SetLocalPosition({7, 4, -1});
        parents = &MenuSideButtons::PlaceParentsButton(w, rig.Scene(), right.GetTransform());
        rig.h().Frames(2);
    }

    // A finger down and up on the object, seen through the scene's camera.
    void Tap(const engine::GameObject& object) {
        // The position is read at the moment of the tap, so an object that has moved is still hit.
        // Depth is dropped, as a finger has only x and y.
        const engine::Vec3 at = object.GetTransform().Position();
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
            testsupport::SendFinger(rig.h().input, rig.h().world, *camera, type, {at.x, at.y});
        rig.h().Frames(2);
    }
    // Links land here because the rig turned URL recording on.
    const std::vector<std::string>& Opened() { return rig.device.Urls().Recorded(); }

    menutest::MenuRig rig;
    engine::Camera* camera = nullptr;
    MenuSideButtons::StoreButtons store{};
    engine::GameObject* parents = nullptr;
};

// One row of the store table: which button is tapped and under what conditions, then the links,
// debug lines and number of alert dialogs expected after a right answer.
struct StoreCase {
    const char* name;
    bool publisher; // else the other-apps button
    engine::RuntimePlatform platform;
    bool online;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
    std::size_t dialogs;
};

} // namespace

TEST(MenuSideButtons, StoreButtonsGoThroughTheGateThenTheInternetCheck) {
    using P = engine::RuntimePlatform;
    const std::string publisherPage = "market://dev?id=Halvorn";
    const std::string appsPage = "market://search?q=pub:Halvorn";
    const std::string publisherLine = "Переход по ссылке на издателя [green]";
    const std::string appsLine = "Open other apps url [green]";
    // Offline, neither button opens or logs anything and one dialog appears. On a desktop the two
    // differ: the publisher's page still opens, while the other-apps button writes its line
    // without opening a link, so the line alone does not prove that a link was opened.
    const std::vector<StoreCase> cases{
        {"publisher online", true, P::Android, true, {publisherPage}, {publisherLine}, 0},
        {"publisher offline", true, P::Android, false, {}, {}, 1},
        {"publisher on a desktop", true, P::Linux, true, {publisherPage}, {publisherLine}, 0},
        {"other apps online", false, P::Android, true, {appsPage}, {appsLine}, 0},
        {"other apps on iOS", false, P::IPhonePlayer, true, {appsPage}, {appsLine}, 0},
        {"other apps offline", false, P::Android, false, {}, {}, 1},
        {"other apps on a desktop", false, P::Linux, true, {}, {appsLine}, 0},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        SideButtonsScene scene({.platform = c.platform});
        // Set after construction, because the rig's constructor switches the connection on.
        scene.rig.reachability.SetOverride(c.online);
        engine::GameObject& button =
            c.publisher ? scene.store.publisher->Owner() : scene.store.anotherApps->Owner();

        scene.Tap(button);
        // An assertion, since Answer below needs a waiting question. Its failure ends the whole
        // test, including the rows not yet run.
        ASSERT_EQ(scene.rig.gate.waiting.size(), 1u) << "the gate asks first";
        EXPECT_TRUE(scene.Opened().empty());
        scene.rig.gate.Answer(false);
        EXPECT_TRUE(scene.Opened().empty()) << "a wrong answer opens nothing";
        // This is what fixes the order in the offline rows: if the connection were checked before
        // the gate, the lost-internet dialog would already be showing here.
        EXPECT_TRUE(scene.rig.dialogs.Shown().empty());

        // The refused question is used up, so the button has to be tapped again and must still
        // respond after a wrong answer.
        scene.Tap(button);
        scene.rig.gate.Answer(true);
        EXPECT_EQ(scene.Opened(), c.opened);
        EXPECT_EQ(scene.rig.debug.lines, c.logged);
        // Asserted because Last() below needs a dialog to be there.
        ASSERT_EQ(scene.rig.dialogs.Shown().size(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(scene.rig.dialogs.Last().message,
                      core::InternetConnection::EnglishText("InternetLost.Transition"));
        }
    }
}

// The question is raised in the menu but held by the gate, which belongs to the rig and survives
// the scene change. The late right answer must therefore find that its button has gone and do
// nothing. After the load, the scene's button pointers are stale; only the rig may still be used.
TEST(MenuSideButtons, AnAnswerAfterTheMenuIsGoneOpensNothing) {
    SideButtonsScene scene;
    scene.Tap(scene.store.publisher->Owner());
    scene.rig.h().changer->StartLoadLevel(core::LevelId::Practice, false);
    scene.rig.WaitForLoad();
    scene.rig.gate.Answer(true);
    EXPECT_TRUE(scene.Opened().empty());
}

// Opens the parents' popup through the gate, then compares each switch's tick with the live
// category order after every kind of tap. The menu button is tapped through the scene's own
// camera, the switches through the harness.
TEST(MenuSideButtons, TheParentsSwitchCategoriesOffAndOnButNeverTheLastOne) {
    SideButtonsScene scene;
    auto& h = scene.rig.h();
    scene.Tap(*scene.parents);
    EXPECT_FALSE(h.manager->IsAnyPopupsOpened()) << "not before the gate's answer";
    scene.rig.gate.Answer(true);
    h.Settle();
    ASSERT_EQ(h.manager->LastPopupId(), PopupId::ParentalCustomization);

    // Finds the switch afresh in the top popup at each call, so it works only while that popup is
    // open. The lambda returns a reference, and gtest's fatal assertions need a void function,
    // hence EXPECT_NE.
    auto Switch = [&](CategoryID id) -> frontend::ParentalCustomizationButton& {
        auto* found = h.Top()->Owner().FindChild("Window/Switch_" + std::string(core::utils::EnumName(id)));
        EXPECT_NE(found, nullptr);
        return *found->Owner().GetComponent<frontend::ParentalCustomizationButton>();
    };
    auto Tick = [&](CategoryID id) { return Switch(id).Owner().FindChild("Tick")->Owner().ActiveSelf(); };
    auto& config = scene.rig.Categories();
    for (CategoryID id : frontend::CategoriesConfig::DefaultCategoryOrder())
        EXPECT_TRUE(Tick(id));

    h.Tap(Switch(CategoryID::Plants).Owner());
    EXPECT_FALSE(Tick(CategoryID::Plants));
    EXPECT_THAT(config.CategoryOrder(), testing::Not(testing::Contains(CategoryID::Plants)));
    // Switching back on does not restore the old place: the category is put at the front and the
    // count returns to seven.
    h.Tap(Switch(CategoryID::Plants).Owner());
    EXPECT_TRUE(Tick(CategoryID::Plants));
    EXPECT_EQ(config.CategoryOrder().front(), CategoryID::Plants) << "switched back on, it rides first";
    EXPECT_EQ(config.CategoryOrder().size(), 7u);

    // Down to one: its switch ignores the tap.
    for (CategoryID id : frontend::CategoriesConfig::DefaultCategoryOrder())
        if (id != CategoryID::Shapes) h.Tap(Switch(id).Owner());
    EXPECT_EQ(config.CategoryOrder(), std::vector<CategoryID>{CategoryID::Shapes});
    h.Tap(Switch(CategoryID::Shapes).Owner());
    EXPECT_TRUE(Tick(CategoryID::Shapes));
    EXPECT_EQ(config.CategoryOrder(), std::vector<CategoryID>{CategoryID::Shapes});
    h.manager->ClosePopup();
    h.Settle();
    EXPECT_FALSE(h.manager->IsAnyPopupsOpened());
}

namespace {
// Stands in for the cross-promotion icon and counts requests, so a test can tell one request from
// repeated ones.
struct CountingIcon : core::ICrosspromoIconButton {
    int asked = 0;
    void CheckForShow() override { ++asked; }
};
} // namespace

TEST(MenuSideButtons, TheIconStarterAsksForTheIconOnceEnoughChainsAreDone) {
    struct Case {
        engine::RuntimePlatform platform;
        int cycles, required, asked;
    };
    using P = engine::RuntimePlatform;
    // The threshold is inclusive: 1 of 2 asks nothing, 2 of 2 asks. In the editor it does not
    // apply, so 0 of 5 still asks.
    for (const Case& c : std::vector<Case>{
             {P::Android, 0, 0, 1}, {P::Android, 1, 2, 0}, {P::Android, 2, 2, 1}, {P::Editor, 0, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.cycles << " of " << c.required);
        menutest::MenuRig rig({.text = false, .platform = c.platform});
        rig.Cycle().SetCycleNumber(c.cycles);
        CountingIcon icon;
        engine::GameObject& o = rig.h().world.CreateObject("IconStarter");
        auto& starter = o.AddComponent<frontend::IconStarter>();
        starter.Inject(rig.Scene());
        // The icon and the threshold are set before the first frame, so that the starter has both
        // when it runs. Two frames with an expected count of one also show that it does not ask
        // again on the next frame.
        starter.SetCrosspromoIcon(&icon);
        starter.SetRequiredCycle(c.required);
        rig.h().Frames(2);
        EXPECT_EQ(icon.asked, c.asked);
        // The starter holds a pointer to the local icon, which dies before the rig at the end of
        // the pass. Destroying the object and stepping a frame removes the starter while the icon
        // still exists.
        o.Destroy();
        rig.h().Frames(1);
    }
}
