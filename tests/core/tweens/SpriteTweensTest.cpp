/*
 * Tests colour, alpha and grayscale tweens on sprites, and the setting of layers on a tree of
 * objects. The tween tests start from a fresh sprite, step the clock to a midpoint and to the end,
 * and compare the values there. Calls that cannot be carried out are checked twice over: the state
 * must stay as it was and one line must reach the captured log.
 */
#include "TweenHarness.h"
#include "core/tweens/SceneObjectExtensions.h"
#include "core/tweens/Sprite2DExtensions.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/render/LayerTable.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "support/LogCapture.h"

using core::tweens::SceneObjectExtensions;
using core::tweens::Sprite2DExtensions;
using core::tweens::SpriteRendererExtensions;
using engine::Color;
using tweenext::ExpectColor;

namespace {

struct SpriteTweens : tweenext::TweenHarness {
    engine::SpriteRenderer& sprite = world.CreateObject("Apple").AddComponent<engine::SpriteRenderer>();
};

TEST_F(SpriteTweens, ColourAndAlphaTweenLinearlyOnPlainAndSlicedSprites) {
    auto& sliced = world.CreateObject("Panel").AddComponent<engine::SlicedSpriteRenderer>();
    int completions = 0;
    SpriteRendererExtensions::SetColor(tweens, sprite, {0, 0, 0, 0}, 1.0f, [&] { ++completions; });
    Sprite2DExtensions::SetAlpha(tweens, sliced, 0.5f, 1.0f, [&] { ++completions; });
    Seconds(0.5);
    // Fresh sprites are white, so halfway to transparent black each channel is 0.5, while the
    // panel's alpha is 1 - 0.5 * 0.5 = 0.75.
    ExpectColor(sprite.GetColor(), {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(sliced.Alpha(), 0.75f, 0.01f);
    Seconds(0.5);
    ExpectColor(sprite.GetColor(), {0, 0, 0, 0});
    ExpectColor(sliced.GetColor(), {1, 1, 1, 0.5f});
    EXPECT_EQ(completions, 2);
}

TEST_F(SpriteTweens, GrayscaleTweensOnlyOnTheGrayscaleMaterial) {
    testsupport::LogCapture log;
    // Without the grayscale material the call hands back an inactive tween, leaves the factor at 0
    // and logs one line naming the object.
    EXPECT_FALSE(SpriteRendererExtensions::SetGrayscale(tweens, sprite, 1, 1.0f).IsActive());
    EXPECT_FLOAT_EQ(sprite.GrayscaleFactor(), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(
        log.Lines()[0].find("При попытке использования SetGrayscale на компоненте SpriteRenderer объекта "
                            "\"Apple\" не найден материал Grayscale"),
        std::string::npos)
        << log.Lines()[0];

    // The material is recognised by its name, so setting the name is enough for the same call to
    // work.
    sprite.SetMaterialName(std::string(SpriteRendererExtensions::GrayscaleMaterial));
    auto grey = SpriteRendererExtensions::SetGrayscale(tweens, sprite, 1, 1.0f);
    ASSERT_TRUE(grey.IsActive());
    Seconds(0.25);
    EXPECT_NEAR(sprite.GrayscaleFactor(), 0.25f, 0.01f);
    Seconds(0.75);
    EXPECT_FLOAT_EQ(sprite.GrayscaleFactor(), 1);
    // The factor is 1 from the tween before, so reading 0 straight away, with no step between,
    // shows the change was immediate.
    EXPECT_FALSE(SpriteRendererExtensions::SetGrayscale(tweens, sprite, 0, 0).IsActive());
    EXPECT_FLOAT_EQ(sprite.GrayscaleFactor(), 0) << "time 0 sets it at once";
}

TEST_F(SpriteTweens, LayersAreSetOnTheWholeTree) {
    auto& root = world.CreateObject("Popup");
    auto& child = world.CreateObject("Body", &root.GetTransform());
    auto& grandchild = world.CreateObject("Button", &child.GetTransform());
    // Inactive objects must get the layer too, or a popup's hidden parts would later appear on the
    // wrong one.
    grandchild.SetActive(false);
    const engine::LayerTable layers;

    SceneObjectExtensions::SetLayerRecursively(root, "UI", layers);
    // The table resolves "UI" to layer 5.
    for (auto* o : {&root, &child, &grandchild})
        EXPECT_EQ(o->Layer(), 5) << o->Name();

    testsupport::LogCapture log;
    // An unknown name leaves the layers alone and logs once for the call, not once per object.
    SceneObjectExtensions::SetLayerRecursively(root, "NoSuchLayer", layers);
    EXPECT_EQ(grandchild.Layer(), 5);
    EXPECT_EQ(log.Lines().size(), 1u);
    // The overload taking a number starts at the child, so the change goes down to the grandchild
    // and not up to the root.
    SceneObjectExtensions::SetLayerRecursively(child, 8);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(grandchild.Layer(), 8);
}

} // namespace
