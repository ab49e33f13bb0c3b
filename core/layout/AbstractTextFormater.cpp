#include "core/layout/AbstractTextFormater.h"

namespace core {

void AbstractTextFormater::OnEnable() {
    if (_localizationController)
        _languageChange = _localizationController->OnLocalizationChange.Subscribe(
            [this](const std::string&) { StartRebuild(); });
}

void AbstractTextFormater::OnDisable() {
    _languageChange.Reset();
    // Disabling stopped the waiting task.
    _rebuildPending = false;
}

void AbstractTextFormater::Start() {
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
    Rebuild();
    OnRebuild.Raise();
}

} // namespace core
