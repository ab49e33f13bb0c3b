#pragma once
#include <vector>

namespace engine {

// An authored ease: keys with a value and in and out slopes, joined by cubic Hermite pieces. As an ease its
// key times are stretched over the tween, so a curve from time 0 to 2 reads the same as one from 0 to 1.
class EaseCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    EaseCurve() = default;
    // Keys are sorted by time; an empty curve reads as linear.
    explicit EaseCurve(std::vector<Key> keys);
    // Straight pieces between the points: each key's slopes are those of its neighbouring pieces.
    static EaseCurve Linear(const std::vector<Key>& points);

    // The value at a curve time; clamped to the first and last keys outside them.
    double Evaluate(double time) const;
    // The value at a progress 0..1 over the curve's time range.
    double EvaluateProgress(double progress) const;

    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace engine
