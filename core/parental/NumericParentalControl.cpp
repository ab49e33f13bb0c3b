/*
 * Draws three digits, names them in Question and compares them with the taps collected by
 * PickNumber. A verdict comes only with the third tap, so a wrong first digit is not reported
 * early.
 */
#include "core/parental/NumericParentalControl.h"

#include "core/localization/ILocalizationController.h"
#include "core/utils/ListExtensions.h"
#include "engine/Container.h"

namespace core {

std::unique_ptr<NumericParentalControl> NumericParentalControl::Create(engine::Container& container) {
    auto gate = std::make_unique<NumericParentalControl>();
    gate->Inject(container);
    gate->SetLocalization(container.TryResolve<ILocalizationController>());
    return gate;
}

std::string NumericParentalControl::Question() const {
    std::string text;
    for (std::size_t i = 0; i < _originalSequence.size(); ++i) {
        const std::string key = "Popup.ParentalControl." + std::to_string(_originalSequence[i]);
        if (i > 0) text += ", ";
        // Without a localization service the digits themselves are listed, as in "4, 0, 7".
        text += _localization ? _localization->GetText(key) : std::to_string(_originalSequence[i]);
    }
    return text;
}

void NumericParentalControl::PrepareToControl() {
    std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    _originalSequence.clear();
    for (std::size_t i = 0; i < SequenceLength; ++i)
        _originalSequence.push_back(utils::ListExtensions::RemoveRandomItem(digits));
    _userSequence.clear();
}

void NumericParentalControl::PickNumber(int number) {
    if (_originalSequence.size() != SequenceLength) PrepareToControl();
    _userSequence.push_back(number);
    if (_userSequence.size() < SequenceLength) return;
    const bool right = _userSequence == _originalSequence;
    // The verdict is taken above because this call replaces the sequence it compares with. For 4,
    // 0, 7 the taps 4, 7, 0 are wrong, as order counts.
    if (!right) PrepareToControl();
    // Emptied before Result, so a listener finds the gate ready for a new first tap.
    _userSequence.clear();
    Result(right);
}

} // namespace core
