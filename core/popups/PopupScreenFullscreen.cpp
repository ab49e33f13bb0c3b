/*
 * Fades a screen in and out in two timed halves, with coroutines that wait in real time while
 * unscaled tweens run beside them. Awake() hides the parts added so far and keeps the alpha of
 * those that fade, which is where a later show takes them back to. The callback follows the timed
 * waits, not the tweens, so it also comes when there is no tween engine.
 */
#include "core/popups/PopupScreenFullscreen.h"

#include "core/sprites/UniversalSprite.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace core {

PopupScreenFullscreen::PopupScreenFullscreen() {
    Settings().SetPopupType(PopupType::fullscreen);
}

void PopupScreenFullscreen::AddMainBackground(UniversalSprite& background) {
    _mainBG.push_back({&background, background.Color().a});
    // A part added after waking is hidden right here, since Awake() has already gone through the
    // lists.
    if (_awake) Prepare(_mainBG.back());
}

void PopupScreenFullscreen::AddElement(engine::GameObject& element) {
    _elems.emplace_back(&element);
    if (_awake) Prepare(element);
}

void PopupScreenFullscreen::AddSprite(engine::Renderer& sprite) {
    _sprites.push_back({&sprite, sprite.Alpha()});
    if (_awake) Prepare(_sprites.back());
}

void PopupScreenFullscreen::AddLabel(engine::Renderer& label) {
    _labels.push_back({&label, label.Alpha()});
    if (_awake) Prepare(_labels.back());
}

void PopupScreenFullscreen::Awake() {
    _awake = true;
    for (auto& faded : _mainBG)
        Prepare(faded);
    for (auto* list : {&_sprites, &_labels})
        for (auto& faded : *list)
            Prepare(faded);
    for (auto& element : _elems)
        if (auto* e = element.Get()) Prepare(*e);
}

void PopupScreenFullscreen::Prepare(Faded& faded) {
    if (auto* r = faded.renderer.Get()) {
        // Read again here, as the alpha may have changed since the part was added. Preparing the
        // same entry twice would record 0 and leave it invisible on every later show.
        faded.alpha = r->Alpha();
        r->SetAlpha(0);
    }
}

void PopupScreenFullscreen::Prepare(FadedBackground& faded) {
    if (auto* s = faded.sprite.Get()) {
        const engine::Color c = s->Color();
        faded.alpha = c.a;
        s->SetColor({c.r, c.g, c.b, 0});
    }
}

void PopupScreenFullscreen::Prepare(engine::GameObject& element) {
    element.GetTransform().SetLocalScale({0, 0, 1});
}

void PopupScreenFullscreen::OnShow(Action callback) {
    StartTask(OnShowRoutine(std::move(callback)));
}

void PopupScreenFullscreen::OnHide(Action callback) {
    StartTask(OnHideRoutine(std::move(callback)));
}

engine::Task PopupScreenFullscreen::OnShowRoutine(Action callback) {
    // With the default 0.4 the backgrounds fade from 0 to 0.2 s, the content from 0.2 to 0.4 s,
    // and then the callback runs.
    const double half = showTime / 2;
    FadeBackgrounds(true, half);
    co_await engine::WaitForSecondsRealtime(half);
    ScaleAll(1, half);
    FadeAll(_sprites, true, half);
    FadeAll(_labels, true, half);
    co_await engine::WaitForSecondsRealtime(half);
    if (callback) callback();
}

engine::Task PopupScreenFullscreen::OnHideRoutine(Action callback) {
    // The default 0.2 gives 0.1 s to the content and then 0.1 s to the backgrounds.
    const double half = hideTime / 2;
    ScaleAll(0, half);
    FadeAll(_sprites, false, half);
    FadeAll(_labels, false, half);
    co_await engine::WaitForSecondsRealtime(half);
    FadeBackgrounds(false, half);
    co_await engine::WaitForSecondsRealtime(half);
    if (callback) callback();
}

void PopupScreenFullscreen::FadeAll(std::vector<Faded>& list, bool toTemplateAlpha, double time) {
    engine::TweenEngine* tweens = Tweens();
    for (auto& faded : list) {
        engine::Renderer* r = faded.renderer.Get();
        if (!r) continue;
        const float end = toTemplateAlpha ? faded.alpha : 0.0f;
        if (!tweens) {
            r->SetAlpha(end);
            continue;
        }
        // Ends a fade still running on this renderer, so that show and hide do not pull its alpha
        // both ways.
        tweens->KillAll(*r);
        // The lambdas hold a Ref because the renderer may be destroyed while the tween still runs.
        engine::Ref<engine::Renderer> target(r);
        tweens
            ->To(
                *r, [target] { return target ? target->Alpha() : 0.0f; },
                [target](float a) {
                    if (target) target->SetAlpha(a);
                },
                end, time)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TimeKind::Unscaled);
    }
}

void PopupScreenFullscreen::FadeBackgrounds(bool toTemplateAlpha, double time) {
    for (auto& faded : _mainBG)
        if (auto* s = faded.sprite.Get())
            s->SetAlpha(toTemplateAlpha ? faded.alpha : 0.0f, static_cast<float>(time))
                .SetUpdate(engine::TimeKind::Unscaled);
}

// Elements end at exactly 1 or 0 in x and y, whatever scale the template gave them.
void PopupScreenFullscreen::ScaleAll(float scale, double time) {
    engine::TweenEngine* tweens = Tweens();
    for (auto& element : _elems) {
        engine::GameObject* e = element.Get();
        if (!e) continue;
        engine::Transform& t = e->GetTransform();
        if (!tweens) {
            t.SetLocalScale({scale, scale, 1});
            continue;
        }
        tweens->KillAll(engine::TweenTarget(t));
        tweens->Scale(t, engine::Vec3{scale, scale, 1}, time).SetUpdate(engine::TimeKind::Unscaled);
    }
}

} // namespace core
