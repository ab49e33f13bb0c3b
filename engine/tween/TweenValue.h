/*
 * Overloads that ValueTween picks by its value type: Offset resolves a relative end, Distance
 * measures the way and Lerp gives the value at each step. A new value type needs all three.
 */
#pragma once
#include "engine/Math.h"

#include <cmath>

namespace engine::tweenvalue {

// What a value tween needs of its type: a blend, an offset for relative ends, a distance for speed.
inline float Lerp(float a, float b, double t) {
    // Not clamped, so an ease that overshoots carries past the end: from 2 to 6 at 1.25 gives 7.
    return static_cast<float>(a + (b - a) * t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Lerp(Vec3 a, Vec3 b, double t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Lerp(Color a, Color b, double t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline float Offset(float a, float b) {
    return a + b;
}
inline Vec2 Offset(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Offset(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline double Distance(float a, float b) {
    return std::fabs(static_cast<double>(b) - a);
}
inline double Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}
inline double Distance(Vec3 a, Vec3 b) {
    return (b - a).Length();
}
inline double Distance(Color a, Color b) {
    // Alpha weighs as much as a colour channel: transparent black to opaque white is 2.
    const double dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

} // namespace engine::tweenvalue
