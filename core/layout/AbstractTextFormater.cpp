#include "core/layout/AbstractTextFormater.h"

namespace core {

void AbstractTextFormater::OnEnable() {
    if (_localizationController)
        _languageChange = _localizationController->OnLocalizationChange.Subscribe(
            [this](const std::string&) { StartRebuild(); });
    // A language change or a rebuild it missed while off: its labels hold texts it has not laid out.
    if (_started && (_missedRebuild || (_localizationController &&
                                        _localizationController->CurrentLanguageCode() != _laidOutLanguage)))
        StartRebuild();
}

void AbstractTextFormater::OnDisable() {
    _languageChange.Reset();
    // Disabling stopped the waiting task.
    _missedRebuild = _missedRebuild || _rebuildPending;
    _rebuildPending = false;
}

void AbstractTextFormater::Start() {
    _started = true;
    StartRebuild();
}

void AbstractTextFormater::StartRebuild() {
    if (_rebuildPending || !IsActiveAndEnabled()) return;
    _rebuildPending = true;
    StartTask(RebuildAtEndOfFrame());
}

engine::Task AbstractTextFormater::RebuildAtEndOfFrame() {
    co_await engine::EndOfFrame();
    _rebuildPending = false;
    _missedRebuild = false;
    if (_localizationController) _laidOutLanguage = _localizationController->CurrentLanguageCode();
    Rebuild();
    OnRebuild.Raise();
}

} // namespace core
