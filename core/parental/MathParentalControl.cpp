/*
 * Keeps the current addition question as an index into Questions and judges the number picked for
 * it. Preparing may draw the same question again, while a wrong pick leaves the current one out.
 */
#include "core/parental/MathParentalControl.h"

#include "core/utils/ListExtensions.h"

#include <vector>

namespace core {

std::unique_ptr<MathParentalControl> MathParentalControl::Create(engine::Container& container) {
    auto gate = std::make_unique<MathParentalControl>();
    gate->Inject(container);
    return gate;
}

std::string MathParentalControl::Question() const {
    return _currentQuestion ? Questions[*_currentQuestion].Text() : std::string();
}

void MathParentalControl::PrepareToControl() {
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < Questions.size(); ++i)
        all.push_back(i);
    _currentQuestion = utils::ListExtensions::GetRandomItem(all);
}

void MathParentalControl::PickNumber(int number) {
    // A pick before any prepare draws a question first, so the index below is never read empty.
    if (!_currentQuestion) PrepareToControl();
    if (number == Questions[*_currentQuestion].Answer()) {
        Result(true);
        return;
    }
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < Questions.size(); ++i)
        if (i != *_currentQuestion) others.push_back(i);
    // For 3 + 4, an 8 leaves indices 1 to 3 to draw from. The new question is set before Result,
    // so listeners already read the next one.
    _currentQuestion = utils::ListExtensions::GetRandomItem(others);
    Result(false);
}

} // namespace core
