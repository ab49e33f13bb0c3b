// The colour-in mechanic on both renderers: real render textures, cameras and read-backs, touches through
// the input system.
#include "../../engine/gpu/TwoRenderers.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaskedRenderer.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "gameplay/minigames/PaintingCanvas.h"
#include "gameplay/minigames/Shape.h"

#include <cmath>
#include <limits>

namespace {

using namespace rendertest;
using engine::Vec2;
using engine::Vec3;
using gameplay::PaintingCanvas;
using gameplay::PaintingScreenshot;

// A fixed step, so frame counts stand for time: Step(30) is half a second, Step(120) two seconds.
constexpr double Frame = 1.0 / 60.0;

// The screen is 2 x 1 units (200 x 100 pixels), the paint texture 50 x 25 pixels over the same view. The
// shape is 1.6 x 1 units by default: its painting rectangle is 40 x 25 = 1000 paint pixels.
class ShapeColoring : public TwoRenderers {
protected:
    engine::InputSystem input;
    engine::Camera* main = nullptr;
    engine::Camera* painting = nullptr;
    PaintingCanvas* canvas = nullptr;
    // Null until MakeShape, as is plane; each later call points both at the new shape.
    gameplay::Shape* shape = nullptr;
    engine::MaskedRenderer* plane = nullptr;
    engine::GameObject* brush = nullptr;
    // Counted up by the event handlers and not reset between shapes, so a test that makes several
    // shapes has to allow for earlier counts.
    int started = 0, preCompleted = 0, completed = 0;

    void SetUp() override {
        TwoRenderers::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before using a renderer that may not exist.
        if (IsSkipped()) return;
        world.SetScreenSize(Width, Height);
        main = &MakeCamera();
        engine::GameObject& paintingObject = world.CreateObject("painting camera");
        paintingObject.GetTransform().SetPosition({0, 0, -10});
        painting = &paintingObject.AddComponent<engine::Camera>();
        // Half the view's height: the camera sees 1 unit over 25 paint pixels, so a unit is 25
        // pixels and a 1.6 unit shape is 40 wide.
        painting->SetOrthographicSize(0.5f);

        // In paint pixels the brush is 20 x 25 = 500, half of the default shape. It waits at y =
        // 5, far above the view, which ends at 0.5, so it marks nothing until moved.
        brush = &Block("brush", 0.8f, 1.0f);
        brush->GetTransform().SetPosition({0, 5, 0});
        // At 4 x 2 units it is larger than the 2 x 1 view, so it can cover the whole paint
        // texture.
        engine::GameObject& cleaner = Block("cleaner", 4, 2);
        cleaner.SetActive(false);

        engine::GameObject& canvasObject = world.CreateObject("canvas");
        canvas = &canvasObject.AddComponent<PaintingCanvas>();
        canvas->SetRenderSystem(system.get());
        canvas->SetInputSystem(&input);
        canvas->SetMainCamera(main);
        canvas->SetPaintingCamera(painting);
        canvas->SetBrush(brush);
        canvas->SetCameraCleaner(&cleaner);
        canvas->SetBrushResetPosition({0, 5, 0});
        canvas->OnStartInput.Subscribe(*canvas, [this] { ++started; });
    }

    // A solid black rectangle on the painting layer, at 100 pixels to the unit. Black is the
    // painted colour that BlackInRect counts, and without blending it replaces what lies below.
    engine::GameObject& Block(const char* name, float w, float h) {
        engine::GameObject& object = world.CreateObject(name);
        object.SetLayer(PaintingCanvas::PaintingLayer);
        auto& renderer = object.AddComponent<engine::TextureRenderer>();
        renderer.SetSurface(engine::MakeSolid(static_cast<int>(w * 100), static_cast<int>(h * 100), {0, 0, 0, 1}));
        renderer.SetPixelsPerUnit(100);
        renderer.SetBlendMode(engine::BlendMode::None);
        return object;
    }

    engine::MaskedRenderer& Silhouette(engine::GameObject& parent, const char* name, float w, float h) {
        engine::GameObject& object = world.CreateObject(name, &parent.GetTransform());
        auto& renderer = object.AddComponent<engine::MaskedRenderer>();
        // Rounding keeps a product just under a whole number from losing a pixel, and the minimum
        // of 1 keeps a tiny shape from asking for an empty surface.
        SDL_Surface* surface = engine::MakeSolid(std::max(1, static_cast<int>(std::lround(w * 100))),
                                                 std::max(1, static_cast<int>(std::lround(h * 100))),
                                                 engine::Color::White());
        renderer.SetShapeSurface(surface, 100);
        // The surface still belongs to this function after the call and is freed here.
        SDL_FreeSurface(surface);
        renderer.SetPaintMark(engine::MaskedRenderer::PaintMark::Everywhere);
        return renderer;
    }

    // Makes the canvas and a shape of w x h units at the centre.
    void MakeShape(float w = 1.6f, float h = 1.0f, float rate = 1, float win = 0.99f) {
        // Runs for each shape made, so Init has to accept a canvas that is already set up. A
        // failed assertion leaves this helper alone, not the calling test.
        ASSERT_TRUE(canvas->Init());
        engine::GameObject& object = world.CreateObject("shape");
        object.SetTag(PaintingCanvas::FigureTag);
        auto& imprint = Silhouette(object, "imprint", w, h);
        imprint.Owner().SetLayer(PaintingCanvas::PaintingLayer);
        // The imprint is white and starts hidden. Drawn into the paint texture, it turns the
        // shape's part of the black start back to unpainted, which is what the first test counts.
        imprint.Owner().SetActive(false);
        plane = &Silhouette(object, "plane", w, h);
        auto& collider = object.AddComponent<engine::BoxCollider>(Vec3{1, 1, 1});
        shape = &object.AddComponent<gameplay::Shape>();
        shape->SetImprintSprite(&imprint);
        shape->SetFigurePlane(plane);
        shape->SetBoxCollider(&collider);
        shape->SetTextures(&system->Textures());
        shape->SetCheckCompleteRate(rate);
        shape->SetWinFillingPercent(win);
        // No effect and no delay, so OnComplete can follow OnPreComplete within a couple of
        // frames.
        shape->SetCompleteFx(nullptr, 0);
        shape->OnPreComplete.Subscribe(*shape, [this] { ++preCompleted; });
        shape->OnComplete.Subscribe(*shape, [this] { ++completed; });
        shape->SetPaintingCanvas(canvas);
        // Comes last, once the parts, settings and canvas are in place; RectPixels and
        // RequiredPixels are read straight after it. The blue is what painted places show on
        // screen.
        shape->Init({0, 0, 1, 1});
    }

    // SDL gives touch positions as fractions of the window, so screen pixels are divided by its
    // size: world (-0.4, 0) is pixel (60, 50) and is sent as (0.3, 0.5).
    void Finger(Uint32 type, SDL_FingerID id, Vec2 world) {
        const Vec2 screen = main->WorldToScreenPoint({world.x, world.y, 0});
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = screen.x / Width;
        e.tfinger.y = screen.y / Height;
        input.HandleEvent(e);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Input goes first, so the world's step in the same frame already sees the touch.
            input.Update(world);
            world.Step(Frame);
        }
    }
    // A touch of finger `id` from `from` to `to`, lifted at the end unless told.
    void Stroke(SDL_FingerID id, Vec2 from, Vec2 to, bool lift = true) {
        // The press gets a frame of its own, so where the touch began is handled before the first
        // move.
        Finger(SDL_FINGERDOWN, id, from);
        Step();
        // Four equal moves, the last exactly at `to`: from 0.95 to -0.4 the finger passes 0.6125,
        // 0.275 and -0.0625. With equal ends the events are still sent, but the finger stays put.
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            Finger(SDL_FINGERMOTION, id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Step();
        }
        if (!lift) return;
        Finger(SDL_FINGERUP, id, to);
        Step();
    }

    // Counts painted pixels, four bytes each; a pixel counts when red, green and blue are all
    // zero, whatever its alpha. Without a screenshot it gives -1, which no real count can be.
    int BlackInRect() {
        PaintingScreenshot shot;
        if (!canvas->GetScreenshot(shape->PaintingRect(), shot)) return -1;
        int black = 0;
        for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
            black += shot.rgba[i] == 0 && shot.rgba[i + 1] == 0 && shot.rgba[i + 2] == 0;
        return black;
    }
    // Paints the whole texture black by hand, then leaves `white` paint pixels of the rect unpainted.
    void PaintAllBut(int white) {
        engine::RenderTexture* paint = canvas->PaintTexture();
        paint->Clear({0, 0, 0, 1});
        const SDL_Rect r = canvas->PixelRect(shape->PaintingRect());
        engine::RenderTargetScope scope(system->GetRenderer(), paint->Texture());
        SDL_SetRenderDrawColor(system->GetRenderer(), 255, 255, 255, 255);
        // White dots fill the rect row by row: in a rect 40 wide, 11 dots take the first 11 pixels
        // of the top row. The width is a divisor, so an empty rect works just with `white` at 0,
        // when the loop doesn't run.
        for (int i = 0; i < white; ++i) {
            const SDL_Rect dot{r.x + i % r.w, r.y + i / r.w, 1, 1};
            SDL_RenderFillRect(system->GetRenderer(), &dot);
        }
        // Drawing through SDL goes past the RenderTexture, so it has to be told that its pixels
        // changed.
        paint->MarkChanged();
    }
};

TEST_P(ShapeColoring, ThePaintTextureStartsBlackAndTheImprintLeavesTheShapeToPaint) {
    ASSERT_TRUE(canvas->Init());
    engine::RenderTexture* paint = canvas->PaintTexture();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->Width(), 50);
    EXPECT_EQ(paint->Height(), 25);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(paint->ReadPixels({0, 0, 50, 25}, rgba));
    int black = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        black += rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0;
    EXPECT_EQ(black, 50 * 25);

    MakeShape();
    // 40 x 25 pixels, of which 0.99 are required: 990.
    EXPECT_EQ(shape->RectPixels(), 1000);
    EXPECT_EQ(shape->RequiredPixels(), 990);
    // The imprint covers the rect but for at most one column the renderer rounds off at an edge.
    EXPECT_LE(BlackInRect(), 25);
}

TEST_P(ShapeColoring, AHalfPaintedShapeShowsAndReadsBackHalf) {
    MakeShape();
    // The brush is as big as the left half of the shape.
    Stroke(0, {-0.4f, 0}, {-0.4f, 0});
    EXPECT_EQ(started, 1);
    const int half = BlackInRect();
    // The tolerance is one pixel column of the rect, 25 pixels, for rounding at the brush's edge.
    EXPECT_NEAR(half, 500, 25);
    EXPECT_FALSE(shape->IsComplete());
    Draw();
    // x = 60 is world -0.4, the middle of the painted half; x = 140 is world 0.4, the middle of
    // the other.
    EXPECT_TRUE(Near(Pixel(60, 50), Blue)) << "painted: " << Show(Pixel(60, 50));
    EXPECT_TRUE(Near(Pixel(140, 50), Black)) << "not painted: " << Show(Pixel(140, 50));
    EXPECT_EQ(completed + preCompleted, 0);

    // The other half, lifted: done at once (no effect delay), once.
    Stroke(0, {0.4f, 0}, {0.4f, 0});
    EXPECT_EQ(preCompleted, 1);
    Step(2);
    EXPECT_EQ(completed, 1);
    Stroke(0, {0.4f, 0}, {0.4f, 0});
    // Two seconds at a rate of 1 give the timed test a chance to complete the shape again; the sum
    // stays at one event of each kind.
    Step(120);
    EXPECT_EQ(preCompleted + completed, 2) << "a shape completes once";
    Draw();
    EXPECT_TRUE(Near(Pixel(140, 50), Blue)) << Show(Pixel(140, 50));
}

TEST_P(ShapeColoring, NinetyNinePerCentMeansNineHundredNinetyOfAThousand) {
    // Rate 0 leaves the timed test out, so the answers come from the direct calls to IsComplete.
    MakeShape(1.6f, 1.0f, 0);
    struct Case {
        int white;
        bool complete;
    };
    // Both sides of the limit of 990: 11 unpainted leaves 989, one too few; 10 leaves exactly
    // enough.
    for (Case c : {Case{11, false}, Case{10, true}, Case{0, true}}) {
        PaintAllBut(c.white);
        EXPECT_EQ(BlackInRect(), 1000 - c.white);
        EXPECT_EQ(shape->IsComplete(), c.complete) << c.white << " unpainted";
    }
}

TEST_P(ShapeColoring, ATouchBegunOutsidePaintsNothingEvenOverTheShape) {
    MakeShape();
    // The shape's right edge is at 0.8, so the press at 0.95 misses it although the stroke ends in
    // the middle of its left half.
    Stroke(0, {0.95f, 0}, {-0.4f, 0});
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(canvas->DragingActive());
    EXPECT_LE(BlackInRect(), 25) << "no more than the imprint left";
}

TEST_P(ShapeColoring, OnlyTheFirstFingerPaints) {
    MakeShape();
    Stroke(0, {-0.4f, 0}, {-0.4f, 0}, false);
    // A second finger on the other half while the first is held.
    Stroke(1, {0.4f, 0}, {0.4f, 0});
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(BlackInRect(), 500, 25) << "the left half only";
    Finger(SDL_FINGERUP, 0, {-0.4f, 0});
    Step();
    // Lifting the first finger tests the shape, and about 500 painted pixels are far from 990. Had
    // the second finger painted the right half, it would have completed.
    EXPECT_EQ(preCompleted, 0);
}

TEST_P(ShapeColoring, TheTimedTestRunsEachPeriodAndNotAtRateZero) {
    struct Case {
        float rate;
        bool doneWithoutTouch;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.rate);
        // The count outlives the shape of the case before, which ended with 1.
        preCompleted = 0;
        MakeShape(1.6f, 1.0f, c.rate);
        PaintAllBut(0);
        Step(30);
        EXPECT_EQ(preCompleted, 0) << "not before the first period";
        // 70 frames in all, about 1.17 s: past the first period of 1 s but well short of a second.
        Step(40);
        EXPECT_EQ(preCompleted, c.doneWithoutTouch ? 1 : 0);
        // A lifted finger tests it in either case.
        Stroke(0, {0, 0}, {0, 0});
        // At rate 1 the shape was already done and the lift adds nothing; at rate 0 the lift is
        // what completes it.
        EXPECT_EQ(preCompleted, 1);
        // The old shape goes before the next is made, since both would count into the same fields
        // and use the same canvas.
        shape->Owner().Destroy();
        Step();
    }
}

TEST_P(ShapeColoring, TheRectIsClampedToTheTextureAndAnEmptyOneNeverCompletes) {
    // Wider and taller than the painting camera's view: the whole texture, no more.
    MakeShape(3.0f, 2.0f);
    // 3 x 2 units would be 75 x 50 paint pixels, cut down to the texture's 50 x 25.
    EXPECT_EQ(shape->RectPixels(), 50 * 25);
    PaintAllBut(0);
    EXPECT_EQ(BlackInRect(), 50 * 25);
    EXPECT_TRUE(shape->IsComplete());
    shape->Owner().Destroy();
    Step();

    // Smaller than one paint pixel: nothing to count, never done, however black.
    MakeShape(0.01f, 0.01f);
    // 0.01 units is a quarter of a paint pixel. With a required count of zero, a plain comparison
    // would call this shape complete at once, so the empty rect has to be refused by itself.
    EXPECT_EQ(shape->RectPixels(), 0);
    PaintAllBut(0);
    EXPECT_FALSE(shape->IsComplete());
    Stroke(0, {0, 0}, {0, 0});
    Step(120);
    // Covers the lifted finger and two timed periods. The count was not reset after the large
    // shape either, so asking IsComplete directly raised no event.
    EXPECT_EQ(preCompleted, 0);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails ordinary range comparisons and has no defined conversion to int, so it must end as
    // an empty rect before it reaches pixel numbers.
    const SDL_Rect none = canvas->PixelRect({nan, 0, nan, 1});
    EXPECT_EQ(none.w * none.h, 0);
    // The view reaches x = 1 and y = 0.5, so a rect around (2, 2) of size 1 has no part in it.
    const SDL_Rect outside = canvas->PixelRect({2, 2, 1, 1});
    EXPECT_EQ(outside.w * outside.h, 0);
}

// Each test runs once per renderer, so the expected counts and tolerances have to hold for both.
INSTANTIATE_TEST_SUITE_P(Renderers, ShapeColoring, ::testing::Values(Backend::Software, Backend::OpenGL),
                         BackendName);

} // namespace
