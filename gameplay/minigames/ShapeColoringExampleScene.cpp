// The colour-in example scene: a pale silhouette to rub red with a finger, a sparkle when it is done.
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskedRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/minigames/MiniGameScenes.h"
#include "gameplay/minigames/PaintingCanvas.h"
#include "gameplay/minigames/Shape.h"
#include "gameplay/minigames/ShapeColoringDemoController.h"
#include "gameplay/scenes/LevelScene.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gameplay {
namespace {

constexpr const char* Tag = "ShapeColoringExample";
constexpr float ShapeSize = 6.0f;
constexpr float ShapePixelsPerUnit = 60;
constexpr float BrushSize = 0.7f;
constexpr int PaintPixelsPerUnit = 16;

engine::TextureRenderer& Block(engine::World& world, engine::Transform& parent, const char* name, float width,
                               float height, engine::Color color, int order) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    object.SetLayer(PaintingCanvas::PaintingLayer);
    auto& renderer = object.AddComponent<engine::TextureRenderer>();
    renderer.SetSurface(engine::MakeSolid(std::max(1, static_cast<int>(width * PaintPixelsPerUnit)),
                                          std::max(1, static_cast<int>(height * PaintPixelsPerUnit)), color));
    renderer.SetPixelsPerUnit(PaintPixelsPerUnit);
    // Copied as it is: pure black stays pure black, whatever was below.
    renderer.SetBlendMode(engine::BlendMode::None);
    renderer.SetSortingOrder(order);
    return renderer;
}

// A plump five-pointed star, white, its edge smoothed by sampling each pixel 4 x 4 times; `reach` is its
// outer radius in halves of the picture.
SDL_Surface* MakeStar(int size, float reach) {
    // The caller owns the surface and frees it. RGBA32 fixes the byte order to R, G, B, A on any
    // platform, which the byte writes below rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    constexpr int Points = 5;
    constexpr float Pi = 3.14159265f;
    const float outer = 0.5f * reach * static_cast<float>(size), inner = outer * 0.55f;
    // The centre sits a little below the middle, because the top tip rises a full radius while the
    // two lower tips drop only about 0.81 of one.
    const float cx = 0.5f * static_cast<float>(size), cy = 0.53f * static_cast<float>(size);
    float vx[Points * 2], vy[Points * 2];
    for (int i = 0; i < Points * 2; ++i) {
        // The ten corners are 36 degrees apart; -90 degrees puts the first at the top, since y
        // grows downwards in the surface.
        const float angle = -Pi / 2 + static_cast<float>(i) * Pi / Points;
        const float radius = i % 2 ? inner : outer;
        vx[i] = cx + radius * std::cos(angle);
        vy[i] = cy + radius * std::sin(angle);
    }
    // Even-odd test: each edge crossed to the right of the sample flips the answer. The check that
    // the edge's ends lie on different sides comes first, so a level edge is skipped before the
    // division by its height, and a corner at exactly the sample's height is not counted twice.
    auto inside = [&](float x, float y) {
        bool in = false;
        for (int i = 0, j = Points * 2 - 1; i < Points * 2; j = i++)
            if ((vy[i] > y) != (vy[j] > y) && x < (vx[j] - vx[i]) * (y - vy[i]) / (vy[j] - vy[i]) + vx[i]) in = !in;
        return in;
    };
    SDL_LockSurface(surface);
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4);
            // The colour is white even where nothing was hit; only alpha carries the star, so
            // smoothed edges don't pick up a dark fringe.
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            // All 16 hits give 255, 8 give 127, none gives 0.
            row[x * 4 + 3] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

// At 60 pixels per unit the 360-pixel star picture becomes 6 units wide, which is ShapeSize. The
// layer is left alone here, so the caller moves the imprint to the painting layer itself.
engine::MaskedRenderer& Silhouette(engine::World& world, engine::Transform& parent, const char* name,
                                   const SDL_Surface* picture, engine::Color color, int order) {
    engine::GameObject& object = world.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MaskedRenderer>();
    renderer.SetShapeSurface(picture, ShapePixelsPerUnit);
    renderer.SetPaintMark(engine::MaskedRenderer::PaintMark::Everywhere);
    renderer.SetFillColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

} // namespace

void MiniGameScenes::BuildShapeColoringExample(engine::World& world, engine::Container& c) {
    engine::Camera& camera = BuildCommon(world, c, ShapeColoringExample);
    camera.SetBackgroundColor({0.99f, 0.93f, 0.78f, 1});
    // Needed for the canvas and for the textures. Without it the method stops with the common
    // scene and its background already built, but no star.
    auto* render = c.TryResolve<engine::RenderSystem>();
    if (!render) {
        engine::LogError(Tag, "no renderer: the example has nothing to paint on");
        return;
    }
    const engine::Vec3 cameraPosition = camera.GetTransform().Position();
    // The shape's painting rectangle is centred in the painting camera's view: the camera looks at it.
    const engine::Vec3 shapeAt{cameraPosition.x, cameraPosition.y - 0.3f, 0};
    const engine::Vec3 paintingAt{shapeAt.x, shapeAt.y, cameraPosition.z};

    // The canvas: a second camera over the same view, drawing the painting layer into the paint texture.
    engine::GameObject& canvasObject = world.CreateObject("PaintingCanvas");
    engine::Transform& canvasRoot = canvasObject.GetTransform();
    engine::GameObject& paintingObject = world.CreateObject("PaintingCamera", &canvasRoot);
    paintingObject.GetTransform().SetPosition(paintingAt);
    auto& painting = paintingObject.AddComponent<engine::Camera>();
    painting.SetOrthographicSize(LevelScene::CameraSize);
    painting.SetInputEnabled(false);
    painting.SetDepth(-10);
    const float depth = PaintingCanvas::BrushOffsetZ;
    // Sorting orders on the painting layer matter: the cleaner's black is lowest at 0, the white
    // imprint comes at 10 and the black brush at 20, so a wipe doesn't hide the imprint and a dab
    // covers it.
    auto& cleaner = Block(world, canvasRoot, "CameraCleaner", 4 * LevelScene::CameraSize * 2.5f,
                          4 * LevelScene::CameraSize, {0, 0, 0, 1}, 0);
    cleaner.GetTransform().SetPosition({paintingAt.x, paintingAt.y, paintingAt.z + depth + 1});
    cleaner.Owner().SetActive(false);
    auto& brush = Block(world, canvasRoot, "Brush", BrushSize, BrushSize, {0, 0, 0, 1}, 20);
    auto& canvas = canvasObject.AddComponent<PaintingCanvas>();
    canvas.SetRenderSystem(render);
    canvas.SetInputSystem(c.TryResolve<engine::InputSystem>());
    canvas.SetMainCamera(&camera);
    canvas.SetPaintingCamera(&painting);
    canvas.SetCameraCleaner(&cleaner.Owner());
    canvas.SetBrush(&brush.Owner());
    // Parked well outside the painting camera's view, so a wipe leaves no dab behind.
    canvas.SetBrushResetPosition({0, 4 * LevelScene::CameraSize, depth});
    brush.GetTransform().SetLocalPosition({0, 4 * LevelScene::CameraSize, depth});

    // The shape: a dark edge, a white silhouette to colour, the red that shows where it was rubbed.
    const int pixels = static_cast<int>(ShapeSize * ShapePixelsPerUnit);
    // The tips reach 167.4 pixels, 2.79 units, from the star's centre; the imprint's reach of 1.0
    // below makes that 180 pixels, 3 units.
    SDL_Surface* picture = MakeStar(pixels, 0.93f);
    // The imprint reaches a little past the star, so the paint texture's coarser pixels along the edge are
    // still to paint, not left black as if done.
    SDL_Surface* imprintPicture = MakeStar(pixels, 1.0f);
    engine::GameObject& shapeObject = world.CreateObject("Star");
    shapeObject.SetTag(PaintingCanvas::FigureTag);
    engine::Transform& shapeRoot = shapeObject.GetTransform();
    shapeRoot.SetPosition(shapeAt);
    auto& edge = Silhouette(world, shapeRoot, "Edge", picture, {0.55f, 0.36f, 0.22f, 1}, 0);
    // Scaling the same picture by 1.05 moves the tips from 2.79 to about 2.93 units, so a thin
    // dark rim shows around the white outline drawn above it.
    edge.GetTransform().SetLocalScale({1.05f, 1.05f, 1});
    auto& outline = Silhouette(world, shapeRoot, "Outline", picture, {1, 1, 1, 1}, 1);
    auto& plane = Silhouette(world, shapeRoot, "FigurePlane", picture, {1, 0, 0, 1}, 2);
    auto& imprint = Silhouette(world, shapeRoot, "Imprint", imprintPicture, {1, 1, 1, 1}, 10);
    imprint.Owner().SetLayer(PaintingCanvas::PaintingLayer);
    // A world position, although the imprint is a child of the star: it belongs at the brush's
    // offset from the painting camera, not at the star's own z of 0.
    imprint.GetTransform().SetPosition({shapeAt.x, shapeAt.y, paintingAt.z + depth});
    imprint.Owner().SetActive(false);
    // Edge, outline and plane share this picture, so it is freed only after all three have been
    // given it.
    SDL_FreeSurface(picture);
    SDL_FreeSurface(imprintPicture);
    auto& collider = shapeObject.AddComponent<engine::BoxCollider>(engine::Vec3{1, 1, 1});

    engine::GameObject& fxObject = world.CreateObject("CompleteFx", &shapeRoot);
    auto& fx = fxObject.AddComponent<engine::ParticleSystem>();
    auto& s = fx.GetSettings();
    // A single puff: no steady rate, just 40 particles at time 0. With lifetimes up to 1 second,
    // the last one is gone a second after the start.
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 0.5f;
    s.rateOverTime = 0;
    s.bursts = {{0, 40}};
    s.startLifetime = {0.5f, 1.0f};
    s.startSpeed = {2, 5};
    s.startSize = {0.15f, 0.35f};
    s.startColor = {1, 0.85f, 0.3f, 1};
    s.spread = 180;
    fx.SetSortingOrder(30);
    fxObject.SetActive(false);

    auto& shape = shapeObject.AddComponent<Shape>();
    shape.SetImprintSprite(&imprint);
    shape.SetOutlineSprite(&outline);
    shape.SetFigurePlane(&plane);
    shape.SetBoxCollider(&collider);
    shape.SetCompleteFx(&fx, 1.0f);
    shape.SetTextures(&render->Textures());
    shape.SetTweens(c.TryResolve<engine::TweenEngine>());

    // Both setters must run before StartGame, which otherwise logs an error and returns without
    // starting the shape.
    auto& controller = world.CreateObject("ShapeColoringDemoController").AddComponent<ShapeColoringDemoController>();
    controller.SetPaintingCanvas(&canvas);
    controller.SetShape(&shape);
    // This only logs; switching the star off is left to the controller's own subscription to the
    // same event.
    shape.OnComplete.Subscribe(shape, [] { engine::LogInfo(Tag, "the shape is coloured in"); });
}

} // namespace gameplay
