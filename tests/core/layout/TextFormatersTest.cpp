#include "LayoutRig.h"
#include "LocalizationRig.h"
#include "core/layout/HorizontalCenteringTextFormater.h"
#include "core/layout/SidePivotFormater.h"
#include "core/layout/TransformHorizontalCentering.h"
#include "core/layout/VerticalListFormater.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using core::HorizontalCenteringTextFormater;
using core::SidePivotFormater;
using core::VerticalListFormater;
using layouttest::LayoutRig;

namespace {

float X(const engine::Label& label) {
    return label.GetTransform().LocalPosition().x;
}
float Width(engine::Label& label) {
    return label.RenderedSize().x;
}

} // namespace

TEST_F(LayoutRig, HorizontalEntriesSitOffsetApartAroundTheCentreAndHiddenOnesTakeNoRoom) {
    auto& formater = world.CreateObject("Row").AddComponent<HorizontalCenteringTextFormater>();
    engine::Label& first = MakeLabel("Wide words");
    engine::Label& hidden = MakeLabel("Hidden");
    engine::Label& last = MakeLabel("x");
    auto& collider = last.Owner().AddComponent<engine::BoxCollider>(engine::Vec3{9, 2, 3});
    hidden.Owner().SetActive(false);
    hidden.GetTransform().SetLocalPosition({42, 0, 0});
    formater.SetList({{first.Owner(), first}, {hidden.Owner(), hidden}, {last.Owner(), last}});
    formater.Rebuild();

    const float w0 = Width(first), w2 = Width(last);
    ASSERT_GT(w0, w2);
    // The gap between the texts is the offset and the row is centred.
    EXPECT_NEAR((X(last) - w2 / 2) - (X(first) + w0 / 2), 1.0f, 1e-4f);
    EXPECT_NEAR((X(first) - w0 / 2) + (X(last) + w2 / 2), 0.0f, 1e-4f);
    EXPECT_EQ(X(hidden), 42);
    EXPECT_FLOAT_EQ(collider.Size().x, w2);
    EXPECT_FLOAT_EQ(collider.Size().y, 2);
    EXPECT_FLOAT_EQ(collider.Size().z, 3);

    // Shown again, it takes its room in the middle.
    hidden.Owner().SetActive(true);
    formater.Rebuild();
    const float w1 = Width(hidden);
    EXPECT_NEAR((X(hidden) - w1 / 2) - (X(first) + w0 / 2), 1.0f, 1e-4f);
    EXPECT_NEAR((X(last) - w2 / 2) - (X(hidden) + w1 / 2), 1.0f, 1e-4f);
    EXPECT_NEAR((X(first) - w0 / 2) + (X(last) + w2 / 2), 0.0f, 1e-4f);
}

TEST_F(LayoutRig, HorizontalEntriesMoveTheirCarrierAndSkipDestroyedLabels) {
    auto& formater = world.CreateObject("Row").AddComponent<HorizontalCenteringTextFormater>();
    formater.SetOffset(0.5f);
    engine::GameObject& carrier = world.CreateObject("Carrier");
    engine::Label& carried = MakeLabel("Carried", &carrier.GetTransform());
    engine::Label& gone = MakeLabel("Gone");
    formater.SetList({{carrier, carried}, {gone.Owner(), gone}});
    gone.Owner().Destroy();
    Frames(1);
    formater.Rebuild();
    // Alone in the row: centred on its carrier, the label itself untouched.
    EXPECT_FLOAT_EQ(carrier.GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(X(carried), 0);

    formater.SetList({});
    formater.Rebuild(); // an empty row has nothing to place
}

TEST_F(LayoutRig, AVerticalListStacksDownwardsAndSkipsEmptyLabels) {
    auto& formater = world.CreateObject("List").AddComponent<VerticalListFormater>();
    formater.SetOffset(0.5f);
    engine::Label& top = MakeLabel("Top");
    engine::Label& empty = MakeLabel("");
    engine::Label& bottom = MakeLabel("Two\nlines");
    empty.GetTransform().SetLocalPosition({0, 7, 0});
    formater.SetList({top, empty, bottom});
    formater.Rebuild();

    const float h0 = top.RenderedSize().y, h2 = bottom.RenderedSize().y;
    ASSERT_GT(h2, h0);
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(bottom.GetTransform().LocalPosition().y, -(h0 + 0.5f));
    EXPECT_FLOAT_EQ(empty.GetTransform().LocalPosition().y, 7);
    // Negative, with the gap counted once after the last label and once more.
    EXPECT_FLOAT_EQ(formater.Height(), -(h0 + 0.5f) - (h2 + 0.5f) - 0.5f);
}

TEST_F(LayoutRig, SidePivotsHugTheTextWhereverTheAlignmentPutsItInTheRect) {
    auto& formater = world.CreateObject("Pivots").AddComponent<SidePivotFormater>();
    engine::Label& label = MakeLabel("Label");
    label.GetTransform().SetPosition({3, 1, 0});
    engine::GameObject& right = world.CreateObject("Right");
    engine::GameObject& left = world.CreateObject("Left");
    right.GetTransform().SetPosition({0, 4, 2});
    formater.SetLabel(label);
    formater.SetRightPivot({right, 0.25f});
    formater.SetLeftPivot({left, 0.5f});

    const struct {
        const char* alignment;
        float rectWidth;
        float textLeft; // relative to the label's x, for a text r wide
        float perWidth; // ... plus this many times r
    } cases[] = {
        {"Center", 0, 0, -0.5f}, // no rect: as wide as the text, centred
        {"MiddleCenter", 10, 0, -0.5f}, {"TopLeft", 10, -5, 0}, {"Left", 10, -5, 0},
        {"BottomRight", 10, 5, -1},
    };
    for (const auto& c : cases) {
        formater.SetLabelAlignment(c.alignment);
        formater.SetLabelRectSize({c.rectWidth, 0});
        formater.Rebuild();
        const float r = Width(label);
        const float textLeft = 3 + c.textLeft + c.perWidth * r;
        EXPECT_NEAR(right.GetTransform().Position().x, textLeft + r + 0.25f, 1e-4f) << c.alignment;
        EXPECT_NEAR(left.GetTransform().Position().x, textLeft - 0.5f, 1e-4f) << c.alignment;
    }
    EXPECT_FLOAT_EQ(right.GetTransform().Position().y, 4);
    EXPECT_FLOAT_EQ(right.GetTransform().Position().z, 2);

    // A pivot without an object is skipped; the other still moves.
    formater.SetRightPivot({});
    formater.SetLabelAlignment("Center");
    formater.SetLabelRectSize({0, 0});
    formater.Rebuild();
    EXPECT_NEAR(left.GetTransform().Position().x, 3 - Width(label) / 2 - 0.5f, 1e-4f);
}

TEST_F(LayoutRig, FormatersRebuildAtTheEndOfTheFrameTheyStartAndAfterEachLanguageChange) {
    layouttest::LocalizationRig texts;
    core::ILocalizationController& localization = *texts.localization;
    auto& formater = world.CreateObject("Row").AddComponent<HorizontalCenteringTextFormater>(&localization);
    formater.SetOffset(0);
    engine::Label& greeting = MakeLabel(localization.GetText("Greeting"));
    engine::Label& name = MakeLabel("Anna");
    formater.SetList({{greeting.Owner(), greeting}, {name.Owner(), name}});
    int rebuilds = 0;
    engine::Subscription rebuilt = formater.OnRebuild.Subscribe([&] { ++rebuilds; });
    // What a localized label does: it takes its new text when the language changes.
    engine::Subscription relabel = localization.OnLocalizationChange.Subscribe(
        [&](const std::string&) { greeting.SetText(localization.GetText("Greeting")); });
    auto touching = [&] { return X(name) - X(greeting) - (Width(greeting) + Width(name)) / 2; };

    world.BeginFrame(layouttest::Frame);
    world.Update(); // Start asks for a rebuild
    world.LateUpdate();
    EXPECT_EQ(rebuilds, 0);
    world.EndFrame();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_NEAR(touching(), 0, 1e-4f);

    // A longer greeting: the row follows at the end of the frame, once however often it was asked.
    const float before = Width(greeting);
    texts.Switch("ru");
    formater.StartRebuild();
    EXPECT_GT(Width(greeting), before);
    Frames(1);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_NEAR(touching(), 0, 1e-4f);
    Frames(2);
    EXPECT_EQ(rebuilds, 2);

    // Disabled, it does not listen; enabled again, it lays out the texts the change left it.
    formater.SetEnabled(false);
    texts.Switch("de");
    Frames(1);
    EXPECT_EQ(rebuilds, 2);
    EXPECT_GT(std::abs(touching()), 1e-3f);
    formater.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(rebuilds, 3);
    EXPECT_NEAR(touching(), 0, 1e-4f);
    texts.Switch("en");
    Frames(1);
    EXPECT_EQ(rebuilds, 4);
    EXPECT_NEAR(touching(), 0, 1e-4f);

    // Off and on again with nothing changed meanwhile: nothing to do.
    formater.SetEnabled(false);
    formater.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(rebuilds, 4);

    // A rebuild asked for and then cut off by disabling still comes once it is back.
    formater.StartRebuild();
    formater.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(rebuilds, 4);
    formater.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(rebuilds, 5);
}

TEST_F(LayoutRig, TransformCenteringSpreadsObjectsOverTheSpanOrByTheOffset) {
    auto& centering = world.CreateObject("Centering").AddComponent<core::TransformHorizontalCentering>();
    std::vector<engine::GameObject*> objects;
    auto use = [&](int n) {
        objects.clear();
        std::vector<engine::Ref<engine::GameObject>> refs;
        for (int i = 0; i < n; ++i) {
            objects.push_back(&world.CreateObject("Item"));
            objects.back()->GetTransform().SetPosition({99, 2, 1});
            refs.emplace_back(objects.back());
        }
        centering.SetObjects(std::move(refs));
    };
    auto xs = [&] {
        std::vector<float> out;
        for (auto* o : objects)
            out.push_back(o->GetTransform().Position().x);
        return out;
    };

    use(5);
    centering.RebuildWithExtremeValue(); // -8 by default: the sign does not matter
    EXPECT_EQ(xs(), (std::vector<float>{-8, -4, 0, 4, 8}));
    EXPECT_FLOAT_EQ(objects[0]->GetTransform().Position().y, 2);
    use(4);
    centering.RebuildWithOffset();
    EXPECT_EQ(xs(), (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
    centering.SetOffset(-2); // a negative offset walks the other way from the same start
    centering.RebuildWithOffset();
    EXPECT_EQ(xs(), (std::vector<float>{-3, -5, -7, -9}));

    // One object has no span to spread over: it goes to the centre, not to NaN.
    use(1);
    centering.RebuildWithExtremeValue();
    EXPECT_EQ(xs(), (std::vector<float>{0}));
    use(0);
    centering.RebuildWithExtremeValue();
    centering.RebuildWithOffset();
}
