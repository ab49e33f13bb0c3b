/*
 * Writes the gate's question into a label at start, after a wrong answer and whenever the text
 * differs from the one last shown. The last text is kept in _shown, so the label is not set again
 * every frame.
 */
#include "core/parental/ParentalControlQuestionLabel.h"

#include "core/parental/IParentalControl.h"
#include "engine/Container.h"
#include "engine/text/Label.h"

namespace core {

void ParentalControlQuestionLabel::Inject(engine::Container& container) {
    _gate = container.TryResolve<IParentalControl>();
}

void ParentalControlQuestionLabel::Start() {
    ShowQuestion();
}

void ParentalControlQuestionLabel::OnEnable() {
    if (!_gate) return;
    _result = _gate->OnParentalControlResult().Subscribe([this](bool right) {
        if (!right) ShowQuestion();
    });
}

void ParentalControlQuestionLabel::OnDisable() {
    _result.Reset();
}

void ParentalControlQuestionLabel::LateUpdate() {
    if (_gate && _gate->Question() != _shown) ShowQuestion();
}

void ParentalControlQuestionLabel::ShowQuestion() {
    if (!_gate || !_label) return;
    // Remembered even when empty, so LateUpdate sees no difference and does not come back here
    // each frame.
    _shown = _gate->Question();
    // A gate that asks nothing leaves the template's text.
    if (!_shown.empty()) _label->SetText(_shown);
}

} // namespace core
