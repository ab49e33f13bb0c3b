#pragma once
#include "core/parental/AbstractParentalControl.h"

#include <memory>
#include <vector>

namespace core {

class ILocalizationController;

// A gate that names three different digits in words; the parent taps them in that order. Kept for apps
// whose parents read no digits of the questions' script; this app binds the addition gate.
class NumericParentalControl : public AbstractParentalControl {
public:
    static constexpr std::size_t SequenceLength = 3;

    static std::unique_ptr<NumericParentalControl> Create(engine::Container& container);
    void SetLocalization(const ILocalizationController* localization) { _localization = localization; }

    std::string Question() const override;
    void PrepareToControl() override;
    void PickNumber(int number);

    const std::vector<int>& OriginalSequence() const { return _originalSequence; }
    const std::vector<int>& UserSequence() const { return _userSequence; }

private:
    const ILocalizationController* _localization = nullptr;
    std::vector<int> _originalSequence;
    std::vector<int> _userSequence;
};

} // namespace core
