/*
 * Plays the early mini-games in real engine worlds, with presses raised straight on the UI items
 * and time moved by stepping frames. SeekRun builds the fullest setup: an application container, a
 * scene for each level and a seek game in the start scene, so a finished game can be followed into
 * the next scene. The show game needs just a world and a tween engine, while the bubble layout and
 * the category numbers are checked without a world.
 */
#include "core/install/LevelChangerInstaller.h"
#include "core/scenes/LevelChanger.h"
#include "core/scenes/LevelId.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/early/BubblePanelController.h"
#include "gameplay/early/GameCycleController.h"
#include "gameplay/early/SeekController.h"
#include "gameplay/early/ShowItemController.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/early/SubCategory.h"
#include "support/FrameSteps.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace gameplay::early;

// A world whose scenes are empty but for a seek game in "Logo" (the scene the run starts in), with the
// scene switcher on an application container.
struct SeekRun {
    // The world goes before the application container, so the scene containers (its children) go first.
    std::unique_ptr<engine::Container> appHolder;
    std::unique_ptr<engine::World> worldHolder = std::make_unique<engine::World>();
    engine::World& world = *worldHolder;
    // Built from the world's clock, so it has to be declared after the world; that also destroys
    // it first.
    engine::TweenEngine tweens{world.GetTime()};
    SeekController* seek = nullptr;

    // The order matters: the template and scenes are registered and the level changer installed
    // before LoadScene, because loading runs the scene callback, which resolves the changer and
    // sets seek.
    SeekRun(int objects, int places) {
        appHolder = std::make_unique<engine::Container>(&world);
        engine::Container& app = *appHolder;
        app.Bind<engine::World>().FromInstance(world);
        world.RegisterTemplate("Test/Seek", [](engine::World& w, engine::Transform* parent,
                                               engine::Container&) -> engine::GameObject& {
            engine::GameObject& o = w.CreateObject("Seek", parent);
            o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
            o.AddComponent<engine::UIItem>();
            o.AddComponent<SeekObject>();
            return o;
        });
        // Each level gets a scene, so the later switch to Painting has one to load; the callback
        // leaves all but Logo empty.
        for (core::LevelId id : core::AllLevelIds)
            world.RegisterScene(std::string(core::LevelName(id)), [this, id, objects, places](engine::Scene&,
                                                                                              engine::Container& c) {
                if (id != core::LevelId::Logo) return;
                seek = &world.CreateObject("Seek").AddComponent<SeekController>();
                seek->SetContainer(&c);
                seek->SetLevelChanger(&c.Resolve<core::LevelChanger>());
                // The same template name repeated: 3 objects give three entries of "Test/Seek".
                seek->SetObjects(std::vector<std::string>(static_cast<std::size_t>(objects), "Test/Seek"));
                std::vector<engine::Transform*> spots;
                for (int i = 0; i < places; ++i) {
                    engine::GameObject& p = world.CreateObject("Place" + std::to_string(i));
                    // Places stand 2 units apart at height 1: (0,1), (2,1), (4,1). The tests use
                    // that height to tell that an object was put at a place.
                    p.GetTransform().SetPosition({static_cast<float>(i) * 2, 1, 0});
                    spots.push_back(&p.GetTransform());
                }
                seek->SetHidePositions(spots);
            });
        core::LevelChangerInstaller::Install(app, std::nullopt);
        app.Start();
        world.SetApplicationContainer(&app);
        world.LoadScene("Logo");
        // Six frames for the controller to start and make its objects before a test looks at them.
        Seconds(0.1);
    }
    // Disposal comes while the world is still alive, and the world then lets go of its pointer
    // before the members are destroyed.
    ~SeekRun() {
        appHolder->Dispose();
        world.SetApplicationContainer(nullptr);
    }
    // Seconds become frames at 60 a second; the added half rounds to the nearest, so 0.05 s is 3
    // frames and 1.8 s is 108.
    void Seconds(double s) { testsupport::StepWithTweens(world, tweens, static_cast<int>(s * 60 + 0.5)); }
    std::string Scene() { return world.ActiveScene().Name(); }
    // Inactive objects are left out, so an empty list means that none is still showing.
    std::vector<SeekObject*> Objects() {
        std::vector<SeekObject*> out;
        for (auto* o : world.FindComponents<SeekObject>())
            if (o->Owner().ActiveInHierarchy()) out.push_back(o);
        return out;
    }
};

} // namespace

TEST(EarlyControllers, TheSeekGameEndsWhenEveryObjectIsFoundAndLoadsThePainting) {
    // The number made is the smaller of objects and places, and a warning is expected just when
    // there are more objects than places: 5 objects and 2 places make 2 and warn.
    struct Case {
        const char* name;
        int objects, places;
        std::size_t made;
        bool warned;
    };
    const Case cases[] = {
        {"one per place", 3, 3, 3, false},
        {"more objects than places: one a place", 5, 2, 2, true},
        {"fewer objects than places", 2, 4, 2, false},
        {"no objects: over at once", 0, 3, 0, false},
        {"no places: over at once", 3, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture starts before SeekRun, whose constructor already runs the frames in which
        // the warning can be logged.
        testsupport::LogCapture log;
        SeekRun run(c.objects, c.places);
        ASSERT_NE(run.seek, nullptr);
        EXPECT_EQ(run.seek->ObjectsLeft(), c.made);
        EXPECT_EQ(log.Contains("places"), c.warned);
        for (SeekObject* o : run.Objects()) {
            EXPECT_NEAR(o->GetTransform().Position().y, 1, 1e-4) << "at its place";
            o->UiItem()->OnDown.Raise();
            run.Seconds(0.05);
        }
        EXPECT_TRUE(run.Objects().empty());
        EXPECT_TRUE(run.seek->Ended());
        // Stays inside the 2 s wait in all cases. After a last press 0.05 + 1.8 = 1.85 s have gone
        // by; a game over at once ended during the constructor's 0.1 s, so at most 1.9 s. The
        // further 0.5 s passes the 2 s in both.
        run.Seconds(1.8);
        EXPECT_EQ(run.Scene(), "Logo") << "the next scene comes 2 s after the end";
        run.Seconds(0.5);
        EXPECT_EQ(run.Scene(), "Painting");
    }
}

TEST(EarlyControllers, OneTwoOrThreeShowingBubblesEndUpCentred) {
    struct Case {
        int n;
        std::vector<float> xs;
    };
    // Neighbours are 3.7 apart, so two start at -1.85 and three at -3.7. Four start at -1.85 like
    // two and run to -1.85 + 3 * 3.7 = 9.25, so that row is not centred.
    const Case cases[] = {{1, {0}}, {2, {-1.85f, 1.85f}}, {3, {-3.7f, 0, 3.7f}}, {4, {-1.85f, 1.85f, 5.55f, 9.25f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        for (int i = 0; i < c.n; ++i)
            EXPECT_NEAR(BubblePanelController::ReorderX(i, c.n), c.xs[static_cast<std::size_t>(i)], 1e-4);
    }
}

TEST(EarlyControllers, TheOlderSubCategoriesKeepTheirNumbers) {
    // Numbering starts at 1 with five to a category: the second category begins at 6, and 35 is 7
    // * 5, the end of the seventh.
    EXPECT_EQ(static_cast<int>(SubCategory::numericOne), 1);
    EXPECT_EQ(static_cast<int>(SubCategory::musician), 35);
    EXPECT_EQ(static_cast<int>(SubCategory::circle), 6) << "five per category, shapes second";
    GameCycleController cycle;
    EXPECT_EQ(cycle.SelectedCategory(), Category::numbers);
    EXPECT_EQ(cycle.SelectedSubCategory(), SubCategory::numericOne);
    cycle.SelectSubCategory(SubCategory::pets);
    EXPECT_EQ(cycle.SelectedSubCategory(), SubCategory::pets);
}

TEST(EarlyControllers, ColouringEveryItemOnceEndsTheShowGame) {
    engine::World world;
    engine::TweenEngine tweens{world.GetTime()};
    auto& game = world.CreateObject("Show").AddComponent<ShowItemController>();
    std::vector<ShowItemitem*> items;
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& o = world.CreateObject("Item" + std::to_string(i));
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 0});
        o.AddComponent<engine::UIItem>();
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        auto& item = o.AddComponent<ShowItemitem>();
        item.SetTweens(&tweens);
        item.SetSprite(&sprite);
        item.SetColors({0.5f, 0.5f, 0.5f, 1}, {1, 0, 0, 1});
        // The object was already active when the component was added, before it had a sprite or
        // colours, so it is switched off and on again once they are set.
        o.SetActive(false);
        o.SetActive(true); // the start colour is taken when enabled
        items.push_back(&item);
        sprites.push_back(&sprite);
    }
    game.SetItems(items);
    testsupport::StepWithTweens(world, tweens, 1);
    EXPECT_NEAR(sprites[0]->GetColor().g, 0.5f, 1e-4);
    items[0]->UiItem()->OnDown.Raise();
    items[0]->UiItem()->OnDown.Raise(); // a second press does nothing
    // Two presses on one item of two: had both counted, none would be left and the game would be
    // over.
    EXPECT_EQ(game.ItemsLeft(), 1u);
    EXPECT_FALSE(game.Ended());
    // Enough frames for the colour change to finish, from grey to the red given as second colour.
    testsupport::StepWithTweens(world, tweens, 40);
    EXPECT_NEAR(sprites[0]->GetColor().r, 1, 1e-3);
    EXPECT_NEAR(sprites[0]->GetColor().g, 0, 1e-3);
    // No frame is stepped after this press, so the end may not wait for the colour change.
    items[1]->UiItem()->OnDown.Raise();
    EXPECT_TRUE(game.Ended());
}
