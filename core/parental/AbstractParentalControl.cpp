/*
 * Holds back an outward step until the parental question is answered, or runs it at once when no
 * gate applies. ControlTransition stores the step, has the subclass prepare its question and shows
 * it; RunTransition later releases the stored step.
 */
#include "core/parental/AbstractParentalControl.h"

#include "core/content/IContentService.h"
#include "core/parental/IParentalControlShowMode.h"
#include "engine/Container.h"
#include "engine/Log.h"

namespace core {

void AbstractParentalControl::Inject(engine::Container& container) {
    _container = &container;
    _content = container.TryResolve<IContentService>();
}

void AbstractParentalControl::ControlTransition(std::function<void()> transition,
                                                ParentalControlShowMode showMode) {
    if (!transition) return;
    // Without a content service the build counts as not premium, so only the forced setting can
    // bring up the question.
    const bool premium = _content && _content->BuildType() == BuildType::Premium;
    if (premium || ParentalControlSettings::IsParentalControlForcedOn) {
        // Stored before the question is shown, so an answer given during that call already finds
        // it.
        _transition = std::move(transition);
        PrepareToControl();
        ShowParentalControl(showMode);
        return;
    }
    transition();
}

void AbstractParentalControl::RunTransition() {
    // Moved out and cleared before the call, so a transition that asks for another gated one does
    // not have its new request wiped afterwards.
    std::function<void()> transition = std::move(_transition);
    _transition = nullptr;
    if (transition) transition();
}

void AbstractParentalControl::ShowParentalControl(ParentalControlShowMode showMode) {
    if (_container) {
        // Looked up only while null: modes set by hand are kept, and one bound late is found at a
        // later question.
        if (!_popupShowMode)
            _popupShowMode = _container->TryResolve<IParentalControlShowMode>(ParentalControlShowMode::Popup);
        if (!_krtShowMode)
            _krtShowMode = _container->TryResolve<IParentalControlShowMode>(ParentalControlShowMode::Krt);
    }
    // A request for Krt falls back to the popup when Krt is not bound; a popup request has no such
    // fallback.
    IParentalControlShowMode* mode =
        showMode == ParentalControlShowMode::Popup || !_krtShowMode ? _popupShowMode : _krtShowMode;
    if (!mode) {
        engine::LogWarning("ParentalControl", "no way to show the question is bound; the link stays closed");
        return;
    }
    mode->Show();
}

} // namespace core
