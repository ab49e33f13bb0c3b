#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "frontend/scroll/PagedItems.h"

#include <functional>
#include <vector>

namespace engine {
class InputSystem;
class TweenEngine;
} // namespace engine

namespace frontend {

// An older horizontal pager that reads the first finger itself each frame: the content follows it within the
// pages, and the release settles on a page: one page on from the current one after a quick flick, else the
// nearest one.
class PageScroll : public engine::Component {
public:
    static constexpr float kFlickSpeed = 20; // units a second
    static constexpr float kStartThreshold = 0.1f;

    engine::Event<int, float> OnStartClosing;
    engine::Event<int> OnStopClosing;
    engine::Event<> OnStartScrolling;
    engine::Event<> OnScrollingTick;

    engine::Ease moveModel = engine::Ease::OutSine;
    float smoothScrollTime = 0.2f;

    void Setup(engine::InputSystem& input, engine::TweenEngine& tweens, engine::GameObject& content,
               engine::Camera& camera);
    engine::Camera* GetCamera() const { return _camera.Get(); }
    bool IsScrollActive = true;
    bool IsScrolling() const { return _isScrolling; }
    int CurrentIndex() const { return _currentIndex; }

    void SetElements(const std::vector<engine::GameObject*>& elements, float offset);
    // Settles on the page (clamped); the events carry the requested index.
    engine::Tween MoveToPos(int index, float time, std::function<void()> callback = {});
    void MoveToPos(int index);

protected:
    void Update() override;

private:
    void Layout();
    float ScrollLength() const;
    int Clamp(int index) const;
    void Began(float x);
    void Moved(float x);
    void Ended(float x);

    engine::InputSystem* _input = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Camera> _camera;
    PagedItems _elements{15.5f};
    int _currentIndex = 0;
    bool _isScrolling = false;
    bool _touching = false;
    float _grabOffset = 0;
    float _startX = 0;
    double _startTime = 0;
    engine::Tween _tween;
};

} // namespace frontend
