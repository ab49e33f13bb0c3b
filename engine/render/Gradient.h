/*
 * Blends colours and samples keyed curves. A curve sorts its keys once, on construction; Evaluate
 * then scans for the first key at or after t and mixes it with the one before, through the Mix
 * overload that matches the value type.
 */
#pragma once
#include "engine/Math.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Piecewise linear keys over 0..1, held flat beyond the first and last key.
template <class T> class KeyedCurve {
public:
    KeyedCurve() = default;
    KeyedCurve(std::initializer_list<std::pair<float, T>> keys) : _keys(keys) {
        // Stable, so two keys at the same position keep their given order and form a step: the
        // first ends the segment before it, the second starts the one after.
        std::stable_sort(_keys.begin(), _keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    bool Empty() const { return _keys.empty(); }
    T Evaluate(float t, T whenEmpty) const {
        if (_keys.empty()) return whenEmpty;
        if (t <= _keys.front().first) return _keys.front().second;
        for (std::size_t i = 1; i < _keys.size(); ++i)
            if (t <= _keys[i].first) {
                const auto& [t0, v0] = _keys[i - 1];
                const auto& [t1, v1] = _keys[i];
                // With keys 0 at 0 and 10 at 0.5, t = 0.25 gives k = 0.5 and a result of 5.
                const float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
                return Mix(v0, v1, k);
            }
        return _keys.back().second;
    }

private:
    static float Mix(float a, float b, float k) { return a + (b - a) * k; }
    static Color Mix(Color a, Color b, float k) { return Lerp(a, b, k); }
    std::vector<std::pair<float, T>> _keys;
};

using ColorGradient = KeyedCurve<Color>;
using FloatCurve = KeyedCurve<float>;

} // namespace engine
