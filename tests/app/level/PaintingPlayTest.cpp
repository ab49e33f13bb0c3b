#include "app/level/LevelRig.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/level/PaintingGameController.h"
#include "gameplay/painting/PaintingInputController.h"
#include "gameplay/painting/PaintingPoint.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/BaseTutorialItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "BuildPaths.h"

using namespace leveltest;
using gameplay::CategoryID;
using gameplay::PaintingPoint;
using gameplay::PaintingPointsConnectionSet;
using State = gameplay::PointsConnectionSegmentState;

namespace {

// The painting level entered as the chain enters it, with the items the first level chose, and a finger
// that paints with SDL touch events through the real input path.
struct Painter {
    explicit Painter(LevelRig& r, SDL_FingerID f = 1) : rig(r), finger(f) {}
    LevelRig& rig;
    SDL_FingerID finger;

    gameplay::PaintingGameController* Level() {
        auto* controller = rig.Controller();
        return controller ? dynamic_cast<gameplay::PaintingGameController*>(controller->Gameplay()) : nullptr;
    }
    PaintingPointsConnectionSet* Figure() { return Level() ? Level()->CurrentSet() : nullptr; }
    std::vector<PaintingPoint*> Points() {
        return Figure() ? Figure()->Points() : std::vector<PaintingPoint*>{};
    }

    bool Enter(CategoryID category, int sub, std::vector<std::string> items) {
        rig.Cycle().SetSelectedCategory(category);
        rig.Cycle().SetSelectedSubcategory(sub);
        rig.Cycle().SetUsedItems(items);
        rig.RunUntil([&] { return !rig.Container().Resolve<core::LevelChanger>().IsLoadingStarted(); }, 600);
        rig.Container().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Painting, true);
        return rig.RunUntil([&] { return rig.SceneName() == "Painting" && Level(); }, 600) && WaitDrawable();
    }
    // The current figure has shown itself and takes the finger.
    bool WaitDrawable() {
        return rig.RunUntil([&] { return Figure() && Figure()->IsStrokingActive(); }, 60 * 6);
    }

    engine::Vec3 Drop() { return Figure()->InputController()->GetTransform().Position(); }
    engine::Vec2 Screen(engine::Vec3 world) { return rig.Camera()->WorldToScreenPoint(world); }
    void Send(Uint32 type, engine::Vec3 world) {
        const engine::Vec2 s = Screen(world);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = s.x / static_cast<float>(rig.World().ScreenWidth());
        e.tfinger.y = s.y / static_cast<float>(rig.World().ScreenHeight());
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }
    void Mouse(Uint32 type, engine::Vec3 world) {
        const engine::Vec2 s = Screen(world);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = 0;
            e.motion.x = static_cast<Sint32>(s.x);
            e.motion.y = static_cast<Sint32>(s.y);
            e.motion.state = 0;
        } else {
            e.button.which = 0;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(s.x);
            e.button.y = static_cast<Sint32>(s.y);
        }
        SDL_PushEvent(&e);
    }

    engine::Vec3 at;
    void Down(engine::Vec3 where) {
        at = where;
        Send(SDL_FINGERDOWN, where);
        rig.Frames(1);
    }
    // The held finger slides to `to` over a few frames, as a hand does.
    void SlideTo(engine::Vec3 to, int steps = 6) {
        const engine::Vec3 from = at;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Send(SDL_FINGERMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
            rig.Frames(1);
        }
        at = to;
    }
    void Up() {
        Send(SDL_FINGERUP, at);
        rig.Frames(1);
    }
    engine::Vec3 PointAt(std::size_t i) { return Points()[i % Points().size()]->GetTransform().Position(); }
    // From the drop through points first..last (indices wrap), finger held all the way.
    void Paint(std::size_t first, std::size_t last) {
        for (std::size_t i = first; i <= last; ++i)
            SlideTo(PointAt(i));
    }
};

// How near the straight slide from `a` to `b` comes to `c`.
float Clearance(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
    const float vx = b.x - a.x, vy = b.y - a.y, len = vx * vx + vy * vy;
    float t = len > 0 ? ((c.x - a.x) * vx + (c.y - a.y) * vy) / len : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(c.x - (a.x + t * vx), c.y - (a.y + t * vy));
}

bool Near(engine::Vec3 a, engine::Vec3 b, float e = 0.02f) {
    return std::abs(a.x - b.x) < e && std::abs(a.y - b.y) < e;
}

} // namespace

// Three figures painted with a finger: each closes after n connections, shows its picture, says its name,
// and takes the next shelf place from the top; after the last, the chain goes on to its next level.
TEST(PaintingPlay, FiguresPaintedWithAFingerFillTheShelfInOrderAndTheLevelEnds) {
    LevelRig rig(480, 360);
    ASSERT_TRUE(rig.Started());
    Painter p{rig};
    ASSERT_TRUE(p.Enter(CategoryID::Animals, 1, {"Lion", "Bear", "Zebra"}));
    gameplay::PaintingGameController* level = p.Level();
    ASSERT_EQ(level->Sets().size(), 3u);
    std::vector<engine::GameObject*> order;
    for (const auto& s : level->Sets())
        order.push_back(&s->Owner());

    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("figure " + std::to_string(k));
        ASSERT_TRUE(p.WaitDrawable());
        PaintingPointsConnectionSet* figure = p.Figure();
        ASSERT_EQ(&figure->Owner(), order[k]) << "figures are drawn in their shuffled order";
        const std::size_t n = p.Points().size();
        ASSERT_GE(n, 3u);
        EXPECT_FLOAT_EQ(figure->GetStrokeStatus(), 0.0f) << "the first point only looks connected";
        p.Down(p.Drop());
        p.Paint(1, n - 1);
        EXPECT_FALSE(figure->IsComplete);
        EXPECT_NEAR(figure->GetStrokeStatus(), static_cast<float>(n - 1) / static_cast<float>(n), 1e-5);
        EXPECT_FALSE(p.Points()[0]->ConnectedSegment()->Enabled()) << "the stroke into the first point waits";
        p.SlideTo(p.PointAt(0));
        EXPECT_TRUE(figure->IsComplete);
        EXPECT_FLOAT_EQ(figure->GetStrokeStatus(), 1.0f);
        p.Up();
        EXPECT_TRUE(p.Points()[0]->ConnectedSegment()->Enabled());
        EXPECT_FALSE(figure->InputController()->Owner().ActiveSelf()) << "the drop is gone once it closes";
        rig.Frames(20);
        ASSERT_FALSE(figure->ItemSprites().empty());
        EXPECT_TRUE(figure->ItemSprites().front()->Enabled());
        EXPECT_GT(figure->ItemSprites().front()->Alpha(), 0.9f);
        EXPECT_TRUE(figure->SegmentsParent()->ActiveSelf()) << "the painted strokes stay";
        // 1 s on show, then 1 s to its place.
        rig.Frames(60 + 65);
        engine::Transform* place = figure->GetTransform().Parent();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->Owner().Name(), "ShelfWP_" + std::to_string(k));
        EXPECT_NEAR(figure->GetTransform().LocalScale().x, figure->WpCustomScale(), 1e-4);
    }
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "HiddenObject"; }, 60 * 15));
}

// A finger that slides past the next point to another does nothing; a lift half-way sends the drop back
// to the last connected point (to the first one before any), and a new press there goes on.
TEST(PaintingPlay, WrongPointsDoNothingAndALiftSendsTheDropBack) {
    LevelRig rig(480, 360);
    ASSERT_TRUE(rig.Started());
    Painter p{rig};
    ASSERT_TRUE(p.Enter(CategoryID::Transport, 1, {"Car"}));
    PaintingPointsConnectionSet* figure = p.Figure();
    const auto points = p.Points();
    ASSERT_GE(points.size(), 5u);
    const engine::Vec3 first = p.PointAt(0);
    EXPECT_TRUE(Near(p.Drop(), first));
    EXPECT_TRUE(points[1]->IsAvailable());
    EXPECT_FALSE(points[2]->IsAvailable());
    // The drawing hint shows as soon as the figure takes the finger, on the point that waits.
    auto* hints = rig.World()
                      .ActiveScene()
                      .FindObject("TutorialController")
                      ->GetComponent<gameplay::BaseTutorialController>();
    ASSERT_TRUE(rig.RunUntil([&] { return hints->TutorialInProgress(); }, 5));
    EXPECT_EQ(&hints->ActiveTutorialItem()->Owner(), &figure->InputController()->Owner()) << "on the drop";
    EXPECT_EQ(hints->ActiveTutorialItem()->Gesture().points.size(), points.size() + 1)
        << "from the drop round the figure and back to its first point";
    EXPECT_EQ(figure->InputController()->DragTutorialTarget(), &points[1]->GetTransform());

    // Straight to a point that is not the next one, well clear of the next: refused.
    const std::size_t n = points.size();
    std::size_t wrong = 0;
    for (std::size_t k = n - 1; k >= 2 && !wrong; --k)
        if (Clearance(first, p.PointAt(k), p.PointAt(1)) > 0.8f) wrong = k;
    ASSERT_NE(wrong, 0u) << "no point of the figure lies clear of its second point";
    p.Down(p.Drop());
    p.SlideTo(p.PointAt(wrong));
    EXPECT_FALSE(hints->TutorialInProgress()) << "the finger's press hides it";
    EXPECT_LT(hints->UserInactiveTimer(), 0.05f) << "and the count starts again every frame it is down";
    EXPECT_EQ(figure->CurrentIndex(), 0);
    EXPECT_EQ(points[wrong]->GetState(), State::Inactive);
    // Lifted before any connection: back to the first point in 0.5 s.
    p.Up();
    EXPECT_TRUE(figure->InputController()->IsFlyingBack());
    rig.Frames(31);
    EXPECT_TRUE(Near(p.Drop(), first));
    EXPECT_TRUE(points[0]->UIItemOf()->Enabled()) << "the first point takes the finger again";

    // Points 1 and 2, then a lift away from the next point.
    p.Down(p.Drop());
    p.Paint(1, 2);
    EXPECT_EQ(figure->CurrentIndex(), 2);
    const engine::Vec3 open{p.PointAt(2).x + (p.PointAt(2).x - p.PointAt(3).x) * 0.8f,
                            p.PointAt(2).y + (p.PointAt(2).y - p.PointAt(3).y) * 0.8f, 0};
    ASSERT_GT(Clearance(p.PointAt(2), open, p.PointAt(3)), 0.8f);
    p.SlideTo(open);
    EXPECT_EQ(figure->CurrentIndex(), 2);
    p.Up();
    rig.Frames(15);
    EXPECT_FALSE(points[2]->CollidersOn()) << "the goal takes no finger while the drop flies";
    rig.Frames(16);
    EXPECT_TRUE(Near(p.Drop(), p.PointAt(2)));
    EXPECT_TRUE(points[2]->CollidersOn());
    // Pressed on the point itself, the painting goes on from there.
    p.Down(p.PointAt(2));
    p.Paint(3, 3);
    p.Up();
    EXPECT_EQ(figure->CurrentIndex(), 3);
    EXPECT_EQ(points[3]->GetState(), State::Connected);
}

// The figure follows the finger that pressed: another finger and the mouse moving meanwhile change
// nothing; a press with the mouse paints with the mouse.
TEST(PaintingPlay, TheFingerThatPressedPaintsAndTheMouseOnlyWhenItPressed) {
    LevelRig rig(480, 360);
    ASSERT_TRUE(rig.Started());
    Painter p{rig};
    ASSERT_TRUE(p.Enter(CategoryID::Plants, 2, {"Apple"}));
    PaintingPointsConnectionSet* figure = p.Figure();
    auto* input = figure->InputController();

    p.Down(p.Drop());
    EXPECT_GE(input->FingerId(), 0);
    p.SlideTo(p.PointAt(1));
    ASSERT_EQ(figure->CurrentIndex(), 1);
    // A second finger slides over the next point, the mouse moves over it too: the drop stays put.
    Painter other{rig, 2};
    other.Down({-5.5f, -4.0f, 0});
    other.SlideTo(p.PointAt(2));
    p.Mouse(SDL_MOUSEMOTION, p.PointAt(2));
    rig.Frames(2);
    EXPECT_EQ(figure->CurrentIndex(), 1);
    EXPECT_TRUE(Near(p.Drop(), p.PointAt(1), 0.05f));
    other.Up();
    p.Up();
    rig.Frames(32);

    // The mouse presses the drop: no finger is remembered and the mouse paints.
    p.Mouse(SDL_MOUSEMOTION, p.Drop());
    p.Mouse(SDL_MOUSEBUTTONDOWN, p.Drop());
    rig.Frames(1);
    EXPECT_EQ(input->FingerId(), gameplay::PaintingInputController::NoFinger);
    ASSERT_NE(input->CurrentUIItem(), nullptr);
    const engine::Vec3 from = p.Drop(), to = p.PointAt(2);
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        p.Mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
        rig.Frames(1);
    }
    EXPECT_EQ(figure->CurrentIndex(), 2);
    p.Mouse(SDL_MOUSEBUTTONUP, to);
    rig.Frames(1);
    EXPECT_EQ(input->CurrentUIItem(), nullptr);
}

// An open figure ends on its last point after n - 1 connections; more figures than shelf places: the
// last one leaves the scene when drawn and the level still ends.
TEST(PaintingPlay, OpenFigureEndsOnItsLastPointAndAFigureWithoutAPlaceLeaves) {
    LevelRig rig(480, 360);
    ASSERT_TRUE(rig.Started());
    Painter p{rig};
    ASSERT_TRUE(
        p.Enter(CategoryID::Plants, 1, {"Carrot", "Tomato", "Cucumber", "Potato", "Onion", "Garlic"}));
    gameplay::PaintingGameController* level = p.Level();
    ASSERT_EQ(level->Sets().size(), 6u);
    ASSERT_EQ(level->SetsWP().size(), 5u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("figure " + std::to_string(k));
        ASSERT_TRUE(p.WaitDrawable());
        PaintingPointsConnectionSet* figure = p.Figure();
        const std::size_t n = p.Points().size();
        if (k == 0) figure->SetCircled(false);
        p.Down(p.Drop());
        p.Paint(1, k == 0 ? n - 1 : n);
        p.Up();
        EXPECT_TRUE(figure->IsComplete);
        engine::Ref<PaintingPointsConnectionSet> done(figure);
        rig.Frames(20 + 60 + 65);
        if (k < 5) {
            ASSERT_TRUE(done);
            EXPECT_EQ(done->GetTransform().Parent()->Owner().Name(), "ShelfWP_" + std::to_string(k));
        } else {
            EXPECT_TRUE(!done || !done->Owner().ActiveInHierarchy()) << "no place left: it leaves";
        }
    }
    EXPECT_TRUE(rig.RunUntil([&] { return rig.SceneName() == "HiddenObject"; }, 60 * 15));
}

// The level at 4:3, 16:9 and 2:1 while a figure is drawn and once one is on the shelf: nothing drawn
// leaves the screen. Shots go to the build's screenshots folder; MURREL_LOOK_ASSETS names a folder of
// built pictures to see the real items.
TEST(PaintingLook, NothingIsCutOffAtAnyScreenShape) {
    const fs::path shots = fs::path(GAME_TEST_BINARY_DIR) / "screenshots" / "painting";
    fs::create_directories(shots);
    std::vector<fs::path> roots;
    if (const char* assets = std::getenv("MURREL_LOOK_ASSETS")) roots.push_back(assets);
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{2160, 1080}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        LevelRig rig(w, h, shots, roots);
        ASSERT_TRUE(rig.Started());
        Painter p{rig};
        const char* pick = std::getenv("MURREL_LOOK_ITEMS");
        std::vector<std::string> items{"Giraffe", "Elephant", "Lion"};
        if (pick) {
            items.clear();
            std::string all = pick;
            for (std::size_t at = 0; at <= all.size();) {
                const std::size_t end = std::min(all.find(',', at), all.size());
                items.push_back(all.substr(at, end - at));
                at = end + 1;
            }
        }
        ASSERT_TRUE(p.Enter(CategoryID::Animals, 1, items));
        // The figures never move the bar, so none is shown.
        const engine::GameObject* bar = rig.World().ActiveScene().FindObject("ProgressBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->ActiveInHierarchy());
        const std::size_t n = p.Points().size();
        rig.Frames(50); // the hint's ghost half-way
        rig.Game().GetEngine().RequestScreenshot("painting-hint-" + size);
        rig.Frames(1);
        p.Down(p.Drop());
        p.Paint(1, n / 2);
        rig.Game().GetEngine().RequestScreenshot("painting-drawing-" + size);
        rig.Frames(1);
        const engine::Rect view = rig.Camera()->VisibleWorldRect();
        for (auto* r : rig.World().FindComponents<engine::Renderer>()) {
            const engine::GameObject& o = r->Owner();
            if (o.GetComponentInParent<gameplay::GamePlayBackground>() ||
                o.GetComponentInParent<gameplay::WinParticlesScreen>() || o.Name() == "Solid")
                continue;
            const engine::Rect b = r->Bounds();
            if (b.width <= 0) continue;
            EXPECT_TRUE(b.x >= view.x - 0.01f && b.y >= view.y - 0.01f &&
                        b.x + b.width <= view.x + view.width + 0.01f &&
                        b.y + b.height <= view.y + view.height + 0.01f)
                << o.Name() << " at " << b.x << ", " << b.y << " (" << b.width << " x " << b.height << ")";
        }
        p.Paint(n / 2 + 1, n);
        p.Up();
        rig.Frames(20);
        rig.Game().GetEngine().RequestScreenshot("painting-closed-" + size);
        rig.Frames(150);
        rig.Game().GetEngine().RequestScreenshot("painting-shelf-" + size);
        rig.Frames(1);
        for (std::size_t k = 1; k < items.size() && pick; ++k) {
            ASSERT_TRUE(p.WaitDrawable());
            const std::size_t m = p.Points().size();
            p.Down(p.Drop());
            p.Paint(1, m);
            p.Up();
            rig.Frames(20);
            rig.Game().GetEngine().RequestScreenshot("painting-closed-" + items[k] + "-" + size);
            rig.Frames(150);
        }
        EXPECT_TRUE(fs::exists(shots / ("painting-shelf-" + size + ".png")));
    }
}
