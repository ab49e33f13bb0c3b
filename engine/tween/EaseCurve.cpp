/*
 * Reads a value from keys joined by cubic Hermite pieces. Both ways of building a curve sort the
 * keys, which the binary search in Evaluate relies on. EvaluateProgress only maps progress onto
 * the key times and hands over to Evaluate.
 */
#include "engine/tween/EaseCurve.h"

#include <algorithm>

namespace engine {

EaseCurve::EaseCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and can form a step.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::Linear(const std::vector<Key>& points) {
    std::vector<Key> keys = points;
    // Sorted before the slopes are taken, since each slope depends on the neighbouring keys.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].time - keys[a].time;
        return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0;
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : 0;
    }
    return EaseCurve(std::move(keys));
}

double EaseCurve::Evaluate(double time) const {
    if (_keys.empty()) return time;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key later than `time`. The two returns above ensure that it exists and has a key
    // before it.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const double dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const double u = (time - a.time) / dt;
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double h00 = 2 * u3 - 3 * u2 + 1;
    const double h10 = u3 - 2 * u2 + u;
    const double h01 = -2 * u3 + 3 * u2;
    const double h11 = u3 - u2;
    // Slopes are per unit of time, so they are scaled by dt. Keys (0, 0) and (2, 4) with slopes of
    // 2 give 0.5 + 2 - 0.5 = 2 at time 1.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

double EaseCurve::EvaluateProgress(double progress) const {
    if (_keys.empty()) return progress;
    const double start = _keys.front().time;
    const double end = _keys.back().time;
    return Evaluate(start + (end - start) * progress);
}

} // namespace engine
