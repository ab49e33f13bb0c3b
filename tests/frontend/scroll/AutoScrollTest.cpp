/*
 * Checks two ways of scrolling an area without a finger: a steady glide that a touch holds up, and
 * a timed step from one fifth to the next. Both are set up on the fixture's area and advance as
 * Run steps frames, so the expected positions follow from simulated seconds.
 */
#include "frontend/scroll/ScrollFixture.h"

#include "frontend/scroll/AutoScrolling.h"
#include "frontend/scroll/CycleAutoScroll.h"
#include "frontend/scroll/PageScrollableArea.h"
#include "frontend/scroll/ScrollableArea.h"

using namespace engine;
using frontend::AutoScrolling;
using frontend::Axes;
using frontend::CycleAutoScroll;
using frontend::ScrollableArea;

namespace {

struct AutoFixture : ScrollFixture {
    // The slack of 1e-9 absorbs rounding in the summed time: Run(1.0) takes 60 steps of 1/60, and
    // not a 61st because the sum fell just short of 1.
    void Run(double seconds, double dt = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            Step(dt);
    }
};

} // namespace

TEST_F(AutoFixture, AutoScrollingMovesAtItsSpeedPausesWhileTouchedAndResumesAfterTheDelay) {
    auto& autoScroll = root->AddComponent<AutoScrolling>();
    autoScroll.Setup(*area);
    Run(1.0); // the start delay
    Run(2.0);
    EXPECT_NEAR(area->ContentContainerOffset().x, 1.5f, 0.1f); // 0.75 units a second
    Finger(SDL_FINGERDOWN, 1, {3, 3});
    Run(1.0);
    EXPECT_FALSE(autoScroll.IsScrolling());
    const float held = area->ContentContainerOffset().x;
    Finger(SDL_FINGERUP, 1, {3, 3});
    Run(0.9);
    EXPECT_EQ(area->ContentContainerOffset().x, held);
    // Stopped while running, it counts as done: only a repeatable one moves on after the release.
    EXPECT_TRUE(autoScroll.Completed());
    autoScroll.repeatableScroll = true;
    Finger(SDL_FINGERDOWN, 1, {3, 3});
    Run(0.1);
    Finger(SDL_FINGERUP, 1, {3, 3});
    Run(1.5);
    EXPECT_GT(area->ContentContainerOffset().x, held);
    autoScroll.Reset();
    EXPECT_EQ(area->Value(), 0);
    EXPECT_FALSE(autoScroll.IsScrolling());
}

TEST_F(AutoFixture, CycleAutoScrollStepsAFifthAndWrapsAtTheEnd) {
    auto& cycle = root->AddComponent<CycleAutoScroll>();
    cycle.Setup(*area);
    std::vector<float> after;
    Run(2.0 + 0.75 + 0.05); // the first step
    after.push_back(area->Value());
    for (int i = 0; i < 5; ++i) {
        // One period is a 2 s wait and a 0.75 s move, so the 0.05 s margin from the first run
        // keeps each reading just past a finished step.
        Run(2.75);
        after.push_back(area->Value());
    }
    ASSERT_EQ(after.size(), 6u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(after[static_cast<std::size_t>(i)], 0.2f * static_cast<float>(i + 1), 0.01f);
    EXPECT_NEAR(after[5], 0.2f, 0.01f); // wrapped from the end
    cycle.SetEnabled(false);
    // Switching off and on again leaves the cycle at rest: 6 s would hold two more periods of 2.75
    // s, yet the value stays at 0.2.
    cycle.SetEnabled(true);
    Run(6);
    EXPECT_NEAR(area->Value(), 0.2f, 0.01f);
}
