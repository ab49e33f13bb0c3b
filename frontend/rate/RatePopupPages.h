#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace frontend {

// One page of the two-page rate popup: its objects grow and its pictures and words fade in, and the
// other way out.
class AbstractRatePopupPage : public engine::Component {
public:
    static constexpr float ShowHideTime = 0.4f;

    void Setup(engine::TweenEngine* tweens, std::vector<engine::GameObject*> scaled,
               std::vector<engine::Renderer*> sprites, std::vector<engine::Renderer*> labels);
    // Shrinks in 0.2 s, fades out in the next 0.2 s, then the page goes inactive and `done` runs.
    void HidePage(std::function<void()> done);
    // Active at once at alpha and scale 0; fades in over 0.4 s, grows from 0.2 s to 0.4 s, `done` after.
    void ShowPage(std::function<void()> done);

private:
    void SetAlpha(float alpha);

    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _scaledObjects;
    std::vector<engine::Renderer*> _sprites; // on this page's objects: they go with it
    std::vector<engine::Renderer*> _labels;
};

class RatePage : public AbstractRatePopupPage {
public:
    engine::Event<bool> OnRateResult;
    void RateResult(bool good) { OnRateResult.Raise(good); }
};

class FeedbackPage : public AbstractRatePopupPage {
public:
    engine::Event<const std::string&> OnFeedbackSend;
    // What the parent typed (empty where no field is given).
    void SetText(std::function<std::string()> text) { _text = std::move(text); }
    void SendFeedback() { OnFeedbackSend.Raise(_text ? _text() : std::string()); }

private:
    std::function<std::string()> _text;
};

class RatePopupSmileButton : public core::AbstractButton {
public:
    enum class Rate { Good = 0, Bad = 1 };
    void Setup(RatePage* page, Rate rate) {
        _page = page;
        _rate = rate;
    }

protected:
    void ButtonAction() override {
        if (_page) _page->RateResult(_rate == Rate::Good);
    }

private:
    RatePage* _page = nullptr; // in the same popup
    Rate _rate = Rate::Good;
};

class RatePopupSendButton : public core::AbstractButton {
public:
    void SetPage(FeedbackPage* page) { _page = page; }

protected:
    void ButtonAction() override {
        if (_page) _page->SendFeedback();
    }

private:
    FeedbackPage* _page = nullptr;
};

} // namespace frontend
