#include "engine/tween/Ease.h"
#include "engine/tween/EaseCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    double atHalf;
};

// Values at 0.5 worked out by hand from the usual definitions (back overshoot 1.70158, elastic period 0.3).
const EaseCase EaseCases[] = {
    {Ease::Linear, 0.5},
    {Ease::InSine, 1 - std::sqrt(0.5)},
    {Ease::OutSine, std::sqrt(0.5)},
    {Ease::InOutSine, 0.5},
    {Ease::InQuad, 0.25},
    {Ease::OutQuad, 0.75},
    {Ease::InOutQuad, 0.5},
    {Ease::InCubic, 0.125},
    {Ease::OutCubic, 0.875},
    {Ease::InOutCubic, 0.5},
    {Ease::InExpo, 0.03125},
    {Ease::OutExpo, 0.96875},
    {Ease::InOutExpo, 0.5},
    {Ease::InBack, -0.0876975},
    {Ease::OutBack, 1.0876975},
    {Ease::InOutBack, 0.5},
    {Ease::InElastic, -0.015625},
    {Ease::OutElastic, 1.015625},
    {Ease::InOutElastic, 0.5},
};

} // namespace

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidValue) {
    for (const auto& c : EaseCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(EvaluateEase(c.ease, 0.0), 0.0);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0), 1.0);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5), c.atHalf, 1e-6);
        // Outside 0..1 every ease holds at its bound.
        EXPECT_EQ(EvaluateEase(c.ease, -0.5), 0.0);
        EXPECT_EQ(EvaluateEase(c.ease, 1.5), 1.0);
    }
}

TEST(EaseTest, OutEasesMirrorInEases) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine}, {Ease::InQuad, Ease::OutQuad}, {Ease::InCubic, Ease::OutCubic},
        {Ease::InExpo, Ease::OutExpo}, {Ease::InBack, Ease::OutBack}, {Ease::InElastic, Ease::OutElastic}};
    for (auto [in, out] : pairs)
        for (double t : {0.1, 0.3, 0.7, 0.9})
            EXPECT_NEAR(EvaluateEase(out, t), 1 - EvaluateEase(in, 1 - t), 1e-9);
}

TEST(EaseCurveTest, HermiteKeysWithSlopes) {
    // Slope 1 at both ends of a 0..1 piece is the straight line.
    const EaseCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    for (double t : {0.0, 0.25, 0.5, 1.0})
        EXPECT_NEAR(straight.Evaluate(t), t, 1e-9);
    // Flat ends give the smooth step 3t^2 - 2t^3.
    const EaseCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(smooth.Evaluate(0.25), 3 * 0.0625 - 2 * 0.015625, 1e-9);
    // Outside the keys the curve holds its end values.
    EXPECT_EQ(smooth.Evaluate(-1), 0);
    EXPECT_EQ(smooth.Evaluate(2), 1);
}

TEST(EaseCurveTest, ProgressStretchesOverTheKeyTimes) {
    const EaseCurve curve = EaseCurve::Linear({{0, 0}, {1, 0.8f}, {2, 1}});
    EXPECT_NEAR(curve.EvaluateProgress(0.5), 0.8, 1e-6);
    EXPECT_NEAR(curve.EvaluateProgress(0.25), 0.4, 1e-6);
    EXPECT_NEAR(curve.EvaluateProgress(0.75), 0.9, 1e-6);
    // Keys given out of order are sorted.
    const EaseCurve shuffled = EaseCurve::Linear({{2, 1}, {0, 0}, {1, 0.8f}});
    EXPECT_NEAR(shuffled.EvaluateProgress(0.25), 0.4, 1e-6);
}
