#include "core/scenes/LoadscreenManager.h"

#include "engine/GameObject.h"

namespace core {

void LoadscreenManager::SetScreen(engine::GameObject* screen) {
    _screen = engine::Ref<engine::GameObject>(screen);
}

void LoadscreenManager::SetIsLoadScreenShowed(bool value) {
    _isLoadScreenShowed = value;
    if (auto* screen = _screen.Get()) screen->SetActive(value);
}

void LoadscreenManager::Start() {
    // The template's initial visibility is the initial state.
    if (auto* screen = _screen.Get()) _isLoadScreenShowed = screen->ActiveSelf();
}

float LoadscreenManager::Show(LevelId levelForLoad, std::function<void()> callback) {
    // A hide still running belongs to the load before: it would take the screen down under this one.
    StopTask(_hideTask);
    _hideTask = {};
    SetIsLoadScreenShowed(true);
    StartTask(ShowRoutine(levelForLoad, std::move(callback)));
    return LoadScreenShowTime;
}

float LoadscreenManager::Hide(std::function<void()> callback) {
    StopTask(_hideTask);
    _hideTask = StartTask(HideRoutine(std::move(callback)));
    return LoadScreenHideTime;
}

engine::Task LoadscreenManager::ShowRoutine(LevelId, std::function<void()> callback) {
    co_await engine::WaitForSeconds(LoadScreenShowTime);
    if (callback) callback();
}

engine::Task LoadscreenManager::HideRoutine(std::function<void()> callback) {
    co_await engine::WaitForSeconds(LoadScreenHideTime);
    SetIsLoadScreenShowed(false);
    if (callback) callback();
}

} // namespace core
