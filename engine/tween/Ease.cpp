/*
 * Maps linear progress to eased progress with closed formulas, one for each named ease.
 * EvaluateEase settles both bounds first and then picks a formula. The elastic eases share two
 * helpers, and the in-out one joins them at half size.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BackOvershoot = 1.70158;
constexpr double ElasticPeriod = 0.3;

// The quarter-period shift puts the sine at -1 when t is 1, so the wave ends on exactly 1 as the
// power grows to 1.
double InElastic(double t, double period) {
    const double s = period / 4;
    return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Pi / period);
}

// The mirror of InElastic, 1 - InElastic(1 - t): it starts at 0 and rings around 1 while the power
// fades.
double OutElastic(double t, double period) {
    const double s = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * Pi / period) + 1;
}

} // namespace

double EvaluateEase(Ease ease, double t) {
    // Some formulas miss their bounds, such as InExpo, which gives 2^-10 at 0, so the bounds are
    // answered before the switch.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
        return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InExpo:
        return std::pow(2.0, 10 * (t - 1));
    case Ease::OutExpo:
        return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InBack:
        // Below 0 until t passes 1.70158 / 2.70158, about 0.63.
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
        const double u = t - 1;
        return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
    }
    case Ease::InOutBack: {
        const double s = BackOvershoot * 1.525;
        const double u = 2 * t;
        if (u < 1) return u * u * ((s + 1) * u - s) / 2;
        // v runs from -1 to 0. At -1 the formula gives 0.5, where the first half ended.
        const double v = u - 2;
        return (v * v * ((s + 1) * v + s) + 2) / 2;
    }
    case Ease::InElastic:
        return InElastic(t, ElasticPeriod);
    case Ease::OutElastic:
        return OutElastic(t, ElasticPeriod);
    case Ease::InOutElastic: {
        // The in-out form stretches the period, as the halves are each half as long.
        const double period = ElasticPeriod * 1.5;
        const double u = 2 * t;
        return u < 1 ? InElastic(u, period) / 2 : (OutElastic(u - 1, period) + 1) / 2;
    }
    }
    return t;
}

} // namespace engine
