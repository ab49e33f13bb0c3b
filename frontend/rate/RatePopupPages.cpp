/*
 * Moves a page in and out in two halves of 0.2 s each, with tweens for the look and Invoke timers
 * for the order of steps. The timers do not wait for the tweens, so the page's active state
 * changes and done runs even without a tween engine. Setup has to hand over the page's parts
 * first, since both directions work on those lists.
 */
#include "frontend/rate/RatePopupPages.h"

#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace frontend {

void AbstractRatePopupPage::Setup(engine::TweenEngine* tweens, std::vector<engine::GameObject*> scaled,
                                  std::vector<engine::Renderer*> sprites,
                                  std::vector<engine::Renderer*> labels) {
    _tweens = tweens;
    _scaledObjects.assign(scaled.begin(), scaled.end());
    _sprites = std::move(sprites);
    _labels = std::move(labels);
}

void AbstractRatePopupPage::SetAlpha(float alpha) {
    for (auto* r : _sprites)
        r->SetAlpha(alpha);
    for (auto* r : _labels)
        r->SetAlpha(alpha);
}

void AbstractRatePopupPage::HidePage(std::function<void()> done) {
    constexpr float Step = ShowHideTime / 2;
    if (_tweens)
        for (auto& o : _scaledObjects)
            if (o) _tweens->Scale(o->GetTransform(), 0.0f, Step).SetUpdate(true);
    // The tween counts from 0 to 1 here as it does in ShowPage, so hiding turns the value round:
    // at 0.25 the alpha is 0.75.
    std::function<void(float)> fade = [this](float a) { SetAlpha(1 - a); };
    Invoke(
        Step,
        [this, fade, done = std::move(done)] {
            if (_tweens)
                _tweens
                    ->To(engine::TweenTarget(*this), std::function<float()>([] { return 0.0f; }), fade, 1.0f,
                         Step)
                    .SetUpdate(true);
            Invoke(
                Step,
                [this, done] {
                    // The end state is set outright, so it holds whether or not a tween got there.
                    // done comes last and can rely on the page being inactive already.
                    SetAlpha(0);
                    Owner().SetActive(false);
                    if (done) done();
                },
                engine::TimeKind::Unscaled);
        },
        engine::TimeKind::Unscaled);
}

void AbstractRatePopupPage::ShowPage(std::function<void()> done) {
    constexpr float Step = ShowHideTime / 2;
    // Alpha and scale are cleared before SetActive, so the page does not flash up at the values it
    // had before.
    SetAlpha(0);
    for (auto& o : _scaledObjects)
        if (o) o->GetTransform().SetLocalScale({0, 0, 1});
    Owner().SetActive(true);
    if (_tweens)
        _tweens
            ->To(engine::TweenTarget(*this), std::function<float()>([] { return 0.0f; }),
                 std::function<void(float)>([this](float a) { SetAlpha(a); }), 1.0f, ShowHideTime)
            .SetUpdate(true);
    Invoke(
        Step,
        [this, done = std::move(done)] {
            if (_tweens)
                for (auto& o : _scaledObjects)
                    if (o) _tweens->Scale(o->GetTransform(), 1.0f, Step).SetUpdate(true);
            Invoke(
                Step,
                [done] {
                    if (done) done();
                },
                engine::TimeKind::Unscaled);
        },
        engine::TimeKind::Unscaled);
}

} // namespace frontend
