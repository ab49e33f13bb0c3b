#pragma once
#include "core/scenes/LevelId.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace core {

// The load screen: one object for the whole run, made from its template. Its waits use scaled time.
class LoadscreenManager : public engine::Component {
public:
    float LoadScreenShowTime = 0.1f;
    float LoadScreenHideTime = 0.1f;

    void SetScreen(engine::GameObject* screen);
    bool IsLoadScreenShowed() const { return _isLoadScreenShowed; }
    virtual void SetIsLoadScreenShowed(bool value);

    // Shows the screen at once and calls back once it has been up for LoadScreenShowTime.
    float Show(LevelId levelForLoad, std::function<void()> callback);
    // Starts the hide task; the screen goes after LoadScreenHideTime, then the callback runs.
    float Hide(std::function<void()> callback);

protected:
    void Start() override;
    virtual engine::Task ShowRoutine(LevelId levelForLoad, std::function<void()> callback);
    virtual engine::Task HideRoutine(std::function<void()> callback);

private:
    engine::Ref<engine::GameObject> _screen;
    engine::TaskHandle _hideTask;
    bool _isLoadScreenShowed = false;
};

} // namespace core
