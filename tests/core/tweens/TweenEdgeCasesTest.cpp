/*
 * Runs a table of tween corner cases: zero durations, a gradient with a key at 0, centred
 * alignment and the replacing of a running tween. Each row is a name and a function that gets the
 * fixture, builds its own objects and makes its own checks. The loop at the end runs the rows in
 * order under a trace with the row's name, so a failure tells which case it came from.
 */
#include "TweenHarness.h"
#include "core/tweens/RichTextExtensions.h"
#include "core/tweens/SingleTween.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "core/tweens/TransformExtensions.h"

#include <functional>
#include <string>
#include <vector>

using namespace core::tweens;
using engine::Color;
using tweenext::ExpectColor;

namespace {

// The rows share one world and one tween engine, so the clock runs on from row to row and objects
// made earlier still exist. A new row should make its own objects and not count on an empty world.
struct TweenEdgeCases : tweenext::TweenHarness {};

TEST_F(TweenEdgeCases, Table) {
    const struct {
        const char* name;
        std::function<void(TweenEdgeCases&)> check;
    } Cases[] = {
        {"a plain sprite's fade of time 0 returns no tween and has set the alpha",
         [](TweenEdgeCases& f) {
             auto& sprite = f.world.CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
             sprite.SetColor({0.2f, 0.4f, 0.6f, 1});
             EXPECT_FALSE(SpriteRendererExtensions::SetAlpha(f.tweens, sprite, 0.5f, 0).IsActive());
             ExpectColor(sprite.GetColor(), {0.2f, 0.4f, 0.6f, 0.5f});
             // The inactive handle alone would not prove it, so the engine is asked whether
             // anything is still running on this sprite.
             EXPECT_FALSE(f.tweens.IsTweening(sprite));
         }},
        {"a label's fade of time 0 completes before it returns, with no tween",
         [](TweenEdgeCases& f) {
             auto& label = tweenext::MakeLabel(f.world, "Label");
             bool completed = false;
             auto tween = RichTextExtensions::SetAlpha(f.tweens, label, 0.25f, 0, [&] { completed = true; });
             // No step is taken between the call and this check, so the callback must have run
             // inside SetAlpha. Callers passing time 0 need everything the callback uses to be
             // ready beforehand.
             EXPECT_TRUE(completed);
             EXPECT_FALSE(tween.IsActive());
             EXPECT_FLOAT_EQ(label.Alpha(), 0.25f);
         }},
        {"a gradient 0, 0.5, 1 over 2 s jumps to the first key, takes 1 s to each next, then completes",
         [](TweenEdgeCases& f) {
             auto& label = tweenext::MakeLabel(f.world, "Label");
             int completions = 0;
             const std::vector<GradientColorKey> keys{
                 {{1, 0, 0, 1}, 0}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1}};
             RichTextExtensions::SetGradientColor(f.tweens, label, keys, 2, [&] { ++completions; });
             // Read before any step: a first key at time 0 is applied by the call itself.
             ExpectColor(label.GetColor(), {1, 0, 0, 1});
             f.Seconds(1);
             ExpectColor(label.GetColor(), {0, 1, 0, 1});
             // Reaching a middle key must not count as completion; the callback belongs to the
             // whole sequence.
             EXPECT_EQ(completions, 0);
             f.Seconds(1);
             ExpectColor(label.GetColor(), {0, 0, 1, 1});
             EXPECT_EQ(completions, 1);
         }},
        {"three children aligned by x with offset 2 sit at -2, 0 and 2",
         [](TweenEdgeCases& f) {
             auto& row = f.world.CreateObject("Row").GetTransform();
             for (int i = 0; i < 3; ++i)
                 f.world.CreateObject("Kid", &row);
             TransformExtensions::AlignChildsByX(row, 2, false);
             // Child i is expected at -2 + 2 * i, that is -2, 0 and 2, in child order.
             for (int i = 0; i < 3; ++i)
                 EXPECT_FLOAT_EQ(row.GetChild(i).LocalPosition().x, -2.0f + 2.0f * i);
         }},
        {"a second Start stops the first where it is and its completion never runs",
         [](TweenEdgeCases& f) {
             auto& box = f.world.CreateObject("Box").GetTransform();
             SingleTween single;
             std::vector<std::string> done;
             single.Start(f.tweens.MoveX(box, 10, 1).SetEase(engine::Ease::Linear).OnComplete([&] {
                 done.push_back("first");
             }));
             f.Seconds(0.5);
             // The second tween moves y, not x, so it cannot itself hold x still: if x stays put
             // afterwards, the first tween was really stopped.
             single.Start(f.tweens.MoveY(box, 10, 1).OnComplete([&] { done.push_back("second"); }));
             const float stoppedAt = box.Position().x;
             // Half of a linear one-second move to 10 gives 5; replacing the tween neither jumps
             // to its end nor goes back.
             EXPECT_NEAR(stoppedAt, 5, 0.01f);
             // Long enough for both tweens to finish, so the first would have reported by now had
             // it still been running.
             f.Seconds(2);
             EXPECT_FLOAT_EQ(box.Position().x, stoppedAt);
             EXPECT_EQ(done, std::vector<std::string>{"second"});
         }},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        c.check(*this);
    }
}

} // namespace
