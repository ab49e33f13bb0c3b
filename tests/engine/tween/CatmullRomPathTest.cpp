/*
 * Checks a curve through given points, first on its own and then as the route of a tween. Evaluate
 * takes a fraction of the whole path from 0 to 1, and the resolution decides how closely length
 * and speed along the curve are measured. The helpers supply independent yardsticks: the summed
 * straight distances between the points, and the unevenness of equal steps. The last test rebuilds
 * the tween's path by hand to work out how many frames it should take.
 */
#include "engine/tween/CatmullRomPath.h"
#include "TweenFixture.h"
#include "engine/GameObject.h"

#include <algorithm>

using namespace engine;
using tweentest::TweenFixture;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// With closed set, the stretch from the last point back to the first is added, which needs at
// least one point.
double ChordLength(const std::vector<Vec3>& points, bool closed) {
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += (points[i] - points[i - 1]).Length();
    if (closed) sum += (points.front() - points.back()).Length();
    return sum;
}

// The longest over the shortest distance covered by 100 equal steps of the fraction.
double SpeedSpread(const CatmullRomPath& path) {
    // Starts far above any step on these paths, so the first distance replaces it.
    double shortest = 1e9, longest = 0;
    for (int k = 0; k < 100; ++k) {
        const double d = (path.Evaluate((k + 1) / 100.0) - path.Evaluate(k / 100.0)).Length();
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    // 1 means constant speed. The path must not stand still over a step, or the divisor is zero.
    return longest / shortest;
}

// The gaps between neighbours grow from about 2.2 to 4.9, so even speed doesn't come for free.
const std::vector<Vec3> Points = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 4, -2}, {6, 0, 0}};

} // namespace

TEST(CatmullRomPathTest, PassesThroughEveryPoint) {
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        const CatmullRomPath path(Points, closed, 10);
        for (std::size_t i = 0; i < Points.size(); ++i)
            ExpectNear(path.Evaluate(path.PointFraction(i)), Points[i]);
        // Both ends must match exactly, while the points between are allowed a small tolerance.
        EXPECT_EQ(path.Evaluate(0), Points.front());
        EXPECT_EQ(path.Evaluate(1), closed ? Points.front() : Points.back());
        for (std::size_t p = 0; p < path.PieceCount(); ++p) {
            EXPECT_EQ(path.PiecePoint(p, 0), Points[p]);
            // The modulo serves the closed path, whose last piece ends on point 0.
            EXPECT_EQ(path.PiecePoint(p, 1), Points[(p + 1) % Points.size()]);
        }
    }
}

TEST(CatmullRomPathTest, ResolutionMeasuresTheCurveAndEvensItsSpeed) {
    const CatmullRomPath chords(Points, false, 1);
    const CatmullRomPath coarse(Points, false, 10);
    const CatmullRomPath fine(Points, false, 200);
    // At resolution 1 the measured length is that of the straight chords, which the real curve
    // exceeds.
    EXPECT_NEAR(chords.Length(), ChordLength(Points, false), 1e-4);
    EXPECT_GT(coarse.Length(), chords.Length());
    EXPECT_NEAR(coarse.Length(), fine.Length(), fine.Length() * 0.01);
    // Equal steps of the fraction cover nearly equal distances, the more so the finer the resolution (by the
    // curve's own parameter the spread here is near 4).
    EXPECT_LT(SpeedSpread(coarse), 1.3);
    EXPECT_LT(SpeedSpread(CatmullRomPath(Points, false, 50)), 1.06);
}

TEST(CatmullRomPathTest, PointsOnOneLineMakeAStraightLine) {
    const CatmullRomPath path({{0, 2, 1}, {1, 2, 1}, {5, 2, 1}}, false, 10);
    for (int k = 0; k <= 20; ++k) {
        const Vec3 p = path.Evaluate(k / 20.0);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 1);
    }
    // The sum of the gaps 1 and 4. A curve that ran back over itself between the unevenly spaced
    // points would measure longer.
    EXPECT_NEAR(path.Length(), 5, 1e-4);
}

TEST(CatmullRomPathTest, DegeneratePathsStayPut) {
    // No points give the zero vector, a single point gives itself, and coinciding points give a
    // path of length 0 that must still evaluate to that point.
    EXPECT_EQ(CatmullRomPath(std::vector<Vec3>{}).Evaluate(0.5), (Vec3{}));
    EXPECT_EQ(CatmullRomPath(std::vector<Vec3>{{1, 1, 1}}).Evaluate(0.5), (Vec3{1, 1, 1}));
    const CatmullRomPath same({{1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(same.Length(), 0);
    EXPECT_EQ(same.Evaluate(0.5), (Vec3{1, 1, 1}));
}

TEST_F(TweenFixture, APathTweenRunsFromWhereTheObjectIsThroughItsWaypoints) {
    Transform& t = world.CreateObject("o").GetTransform();
    t.SetPosition({-1, 0, 3});
    tweens.Path(t, {{1, 2, 3}, {3, 0, 3}}, 1.0).SetEase(Ease::Linear);
    Steps(30);
    // The object's own position is the first point, so the path runs (-1, 0, 3), (1, 2, 3), (3, 0,
    // 3), and 30 frames are half of the 1 s.
    ExpectNear(t.Position(), {1, 2, 3}, 1e-3f); // the apex of a symmetric curve is half its length
    Steps(30);
    EXPECT_EQ(t.Position(), (Vec3{3, 0, 3}));

    // Relative waypoints, closed, at a speed: back at the start after length / speed.
    tweens.LocalPath(t, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2.0, {.closed = true, .resolution = 20})
        .SetRelative()
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    // The same path in absolute terms: the start (3, 0, 3), then each waypoint added to it.
    // Closing and resolution must match the tween's options, or the expected time is off.
    const double length = CatmullRomPath({{3, 0, 3}, {4, 0, 3}, {4, 1, 3}, {3, 1, 3}}, true, 20).Length();
    const int frames = FramesOf(length / 2.0);
    // One frame short of the expected time it still runs. Two more steps go one frame past it,
    // which absorbs the rounding in FramesOf.
    Steps(frames - 1);
    EXPECT_TRUE(tweens.IsTweening(t));
    Steps(2);
    EXPECT_FALSE(tweens.IsTweening(t));
    EXPECT_EQ(t.Position(), (Vec3{3, 0, 3}));
}
