/*
 * Drives the sprite facades against real renderers and checks the colour and sprite the renderer
 * ends up with. The parameterized tests run the same steps for both facades on plain and sliced
 * renderers, starting fades through the facade and stepping world and tweens together so that the
 * fades progress. The SpriteSwitching tests cover choosing a sprite by name, which differs by
 * facade: one looks in the collection of the current sprite, the other in a list handed to it.
 */
#include "support/FrameSteps.h"
#include "core/sprites/Sprite2DUniversalSprite.h"
#include "core/sprites/SpriteRendererUniversalSprite.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

using engine::Color;

namespace {

// Sixty steps make one second, so frame counts below convert directly: 15 steps are 0.25 s.
constexpr double Frame = 1.0 / 60.0;

enum class Facade { Sprite2D, SpriteRenderer };
enum class Kind { Plain, Sliced };

struct SpriteCase {
    Facade facade;
    Kind kind;
    friend std::ostream& operator<<(std::ostream& os, const SpriteCase& c) {
        // Printed as, for example, "Sprite2DOnSliced". The instantiation below uses this text as
        // the test name, and googletest accepts just letters, digits and underscores there, so
        // keep spaces and punctuation out.
        return os << (c.facade == Facade::Sprite2D ? "Sprite2D" : "SpriteRenderer") << "On"
                  << (c.kind == Kind::Plain ? "Plain" : "Sliced");
    }
};

// Sprites drawn by a software renderer from pictures in a temporary folder, and a tween engine run in the
// engine's frame order.
class UniversalSprites : public rendertest::RenderFixture, public ::testing::WithParamInterface<SpriteCase> {
protected:
    // Bound to the time of the fixture's world, which the base class has constructed by then.
    engine::TweenEngine tweens{world.GetTime()};

    void Steps(int frames) { testsupport::StepWithTweens(world, tweens, frames, Frame); }

    engine::SpriteRenderer& MakeRenderer(Kind kind, const char* name = "Sprite") {
        engine::GameObject& object = world.CreateObject(name);
        if (kind == Kind::Sliced) return object.AddComponent<engine::SlicedSpriteRenderer>();
        return object.AddComponent<engine::SpriteRenderer>();
    }
    // Given no renderer, the facade finds the one on its object.
    core::UniversalSprite& MakeFacade(Facade facade, engine::SpriteRenderer& renderer) {
        if (facade == Facade::Sprite2D)
            return renderer.Owner().AddComponent<core::Sprite2DUniversalSprite>(tweens);
        return renderer.Owner().AddComponent<core::SpriteRendererUniversalSprite>(tweens);
    }
};

// Compares channel by channel with a tolerance, because a fade summed from 1/60 s steps does not
// land on exact floats.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

} // namespace

TEST_P(UniversalSprites, ColourAndAlphaChangeLinearlyOverTime) {
    engine::SpriteRenderer& renderer = MakeRenderer(GetParam().kind);
    core::UniversalSprite& sprite = MakeFacade(GetParam().facade, renderer);
    sprite.SetColor(Color{0, 0, 1, 1});
    ExpectColor(renderer.GetColor(), {0, 0, 1, 1});

    engine::Tween colour = sprite.SetColor(Color{1, 0, 0, 0.5f}, 1.0f);
    EXPECT_TRUE(colour.IsPlaying());
    // A quarter of the one-second fade: red goes 0 to 0.25, blue 1 to 0.75, and alpha 1 - 0.25 *
    // 0.5 = 0.875.
    Steps(15);
    ExpectColor(sprite.Color(), {0.25f, 0, 0.75f, 0.875f});
    Steps(45);
    ExpectColor(renderer.GetColor(), {1, 0, 0, 0.5f});
    EXPECT_FALSE(tweens.IsTweening(renderer));

    // Alpha alone: the colour stays.
    sprite.SetAlpha(0.1f, 0.5f);
    // Half of the 0.5 s fade, so alpha is midway between 0.5 and 0.1, which is 0.3.
    Steps(15);
    ExpectColor(renderer.GetColor(), {1, 0, 0, 0.3f});
    Steps(15);
    ExpectColor(renderer.GetColor(), {1, 0, 0, 0.1f});

    // No time: at once, and no tween left running.
    sprite.SetAlpha(1, 0);
    ExpectColor(renderer.GetColor(), {1, 0, 0, 1});
    // A negative duration is treated like zero: the colour is set before any step runs.
    sprite.SetColor(Color{0, 1, 0, 1}, -1);
    ExpectColor(renderer.GetColor(), {0, 1, 0, 1});
    EXPECT_FALSE(tweens.IsTweening(renderer));
}

TEST_P(UniversalSprites, AFadeDiesWithItsRenderer) {
    engine::SpriteRenderer& renderer = MakeRenderer(GetParam().kind);
    // The facade sits on its own object and is given the renderer, so it outlives the renderer
    // destroyed below and can still be called.
    engine::GameObject& facadeObject = world.CreateObject("Facade");
    core::UniversalSprite* sprite = nullptr;
    if (GetParam().facade == Facade::Sprite2D)
        sprite = &facadeObject.AddComponent<core::Sprite2DUniversalSprite>(tweens, &renderer);
    else
        sprite = &facadeObject.AddComponent<core::SpriteRendererUniversalSprite>(tweens, &renderer);
    sprite->SetAlpha(0, 1);
    // Ten of the sixty frames: the fade is still under way when its target goes.
    Steps(10);
    renderer.Owner().Destroy();
    Steps(60);
    EXPECT_EQ(tweens.TotalActive(), 0u);
    // Without its renderer the facade does nothing and reads white.
    ExpectColor(sprite->Color(), Color::White());
    // A one-second change would normally return a playing tween; with no renderer left, the
    // returned tween is not playing.
    EXPECT_FALSE(sprite->SetColor(Color::Black(), 1).IsPlaying());
    sprite->SetSprite("anything");
}

INSTANTIATE_TEST_SUITE_P(Core, UniversalSprites,
                         ::testing::Values(SpriteCase{Facade::Sprite2D, Kind::Plain},
                                           SpriteCase{Facade::Sprite2D, Kind::Sliced},
                                           SpriteCase{Facade::SpriteRenderer, Kind::Plain},
                                           SpriteCase{Facade::SpriteRenderer, Kind::Sliced}),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

// TEST_F tests have no parameter, so the tests here pick facade and kind themselves and must not
// call GetParam().
class SpriteSwitching : public UniversalSprites {};

TEST_F(SpriteSwitching, AKitSpriteSwitchesWithinItsCollectionAndKeepsItsSpriteForUnknownNames) {
    // The red and green halves meet at x = 20, matching the two rectangles in the collection
    // below.
    WritePng("Atlases/1x/items.png", 40, 20,
             [](int x, int) { return x < 20 ? rendertest::Red : rendertest::Green; });
    WriteText("Atlases/1x/Items.json", R"({"image": "items.png", "sprites": {
        "apple": {"x": 0, "y": 0, "w": 20, "h": 20}, "pear": {"x": 20, "y": 0, "w": 20, "h": 20}}})");
    for (Kind kind : {Kind::Plain, Kind::Sliced}) {
        engine::SpriteRenderer& renderer = MakeRenderer(kind);
        renderer.SetSprite(system->Sprites().GetSprite("Items", "apple"));
        core::UniversalSprite& sprite = MakeFacade(Facade::Sprite2D, renderer);
        // The facade was told no collection; it finds "pear" by way of the "apple" sprite that the
        // renderer already shows.
        sprite.SetSprite("pear");
        EXPECT_EQ(renderer.GetSprite()->name, "pear");
        sprite.SetSprite("plum");
        EXPECT_EQ(renderer.GetSprite()->name, "pear");
    }
}

TEST_F(SpriteSwitching, ARendererSwitchesToTheFirstOfItsOwnSpritesByThatName) {
    auto make = [](const char* name, int width) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->rect = {0, 0, width, 10};
        return engine::SpritePtr(sprite);
    };
    // Two sprites share the name "off" and are separate objects, so the pointer comparisons below
    // tell which one was picked.
    const engine::SpritePtr on = make("on", 10), off = make("off", 20), offAgain = make("off", 30);
    for (Kind kind : {Kind::Plain, Kind::Sliced}) {
        engine::SpriteRenderer& renderer = MakeRenderer(kind);
        renderer.SetSprite(on);
        auto& sprite = renderer.Owner().AddComponent<core::SpriteRendererUniversalSprite>(tweens);
        sprite.SetSprite("off"); // nothing to switch to yet
        EXPECT_EQ(renderer.GetSprite(), on);
        // The null entry at the front must be skipped in the search by name, and "off" must give
        // the earlier of the two matches.
        sprite.SetSwitchableSprites({nullptr, on, off, offAgain});
        sprite.SetSprite("off");
        EXPECT_EQ(renderer.GetSprite(), off);
        sprite.SetSprite("missing");
        EXPECT_EQ(renderer.GetSprite(), off);
        sprite.SetSprite("on");
        EXPECT_EQ(renderer.GetSprite(), on);
    }
}
