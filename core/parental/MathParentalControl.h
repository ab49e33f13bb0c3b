#pragma once
#include "core/parental/AbstractParentalControl.h"

#include <array>
#include <memory>
#include <optional>

namespace core {

// The gate the app uses: an addition of two single digits, easy for a parent and out of reach for a
// child who cannot read yet. A wrong answer brings one of the other questions.
class MathParentalControl : public AbstractParentalControl {
public:
    struct MathQuestion {
        int left = 0;
        int right = 0;
        std::string Text() const { return std::to_string(left) + " + " + std::to_string(right); }
        int Answer() const { return left + right; }
    };
    // Sums all different, all below ten, so one row of digit buttons answers every question.
    static constexpr std::array<MathQuestion, 4> Questions{{{3, 4}, {2, 6}, {5, 4}, {1, 4}}};

    static std::unique_ptr<MathParentalControl> Create(engine::Container& container);

    std::string Question() const override;
    void PrepareToControl() override;
    void PickNumber(int number);

    // The index into Questions, none before the first question was prepared.
    std::optional<std::size_t> CurrentQuestion() const { return _currentQuestion; }

private:
    std::optional<std::size_t> _currentQuestion;
};

} // namespace core
