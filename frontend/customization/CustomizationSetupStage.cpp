#include "frontend/customization/CustomizationSetupStage.h"

#include "core/localization/ILocalizationController.h"
#include "core/tweens/ColorTweens.h"
#include "core/utils/Random.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/customization/CustomizationActivityStage.h"
#include "frontend/customization/CustomizationAgeStage.h"
#include "frontend/customization/CustomizationCategoriesStage.h"
#include "frontend/customization/CustomizationGenderStage.h"
#include "frontend/customization/CustomizationPopup.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

constexpr float DriftRadius = 0.15f;
constexpr float DriftSpeed = 0.15f; // units a second

} // namespace

CustomizationSetupStage::CustomizationSetupStage(engine::TweenEngine& tweens,
                                                 core::ILocalizationController* localization,
                                                 gameplay::MurrelVoiceManager* voiceManager)
    : _tweens(tweens), _localizationController(localization), _voiceManager(voiceManager) {}

void CustomizationSetupStage::Setup(CustomizationPopup* popup, Stages stages, View view) {
    _customizationLogoWindow = popup;
    _stages = stages;
    _persentage = view.persentage;
    _mask = view.mask ? &view.mask->Owner() : nullptr;
    for (std::size_t i = 0; i < _animatedTexts.size(); ++i)
        _animatedTexts[i] = view.animatedTexts[i];
    for (engine::Renderer* r : view.progressBar)
        _progressBar.emplace_back(r);
    _completedText = view.completedText;
}

// Falls back on the English text both without a controller and for a key it does not have.
std::string CustomizationSetupStage::Localized(const char* key, const char* english) const {
    if (_localizationController && _localizationController->HasText(key))
        return _localizationController->GetText(key);
    return english;
}

// The order must match the labels, which Start fills by index. A missing stage gives "Girl", an
// age of 0 or an empty text.
std::array<std::string, 4> CustomizationSetupStage::AnswerTexts() const {
    const bool boy = _stages.gender && _stages.gender->Gender() == CustomizationGender::Male;
    const int age = _stages.age ? _stages.age->Age() : 0;
    return {boy ? Localized("Popup.StartingOffer.Page2.Boy", "Boy")
                : Localized("Popup.StartingOffer.Page2.Girl", "Girl"),
            Localized("Popup.StartingOffer.Page6.Age", "Age:") + " " + std::to_string(age),
            _stages.activity ? _stages.activity->GetRandomSign() : std::string(),
            _stages.categories ? _stages.categories->GetRandomSign() : std::string()};
}

void CustomizationSetupStage::Start() {
    if (_voiceManager) {
        _voiceManager->ResetQueue();
        _voiceManager->ForceStopVoice();
        _voiceManager->PlayVoice(Voice, "", {}, 2);
    }
    const auto texts = AnswerTexts();
    for (std::size_t i = 0; i < _animatedTexts.size(); ++i) {
        engine::Label* label = _animatedTexts[i].Get();
        if (!label) continue;
        label->SetText(texts[i]);
        // Made transparent at once, or the later labels would show during their delay. The fades
        // start at 0, 0.5, 1 and 1.5 seconds, so the last label is full at 1.75.
        core::tweens::ColorTweens::Alpha(_tweens, *label, 0.0f, 0.0f, {});
        core::tweens::ColorTweens::Alpha(_tweens, *label, 1.0f, 0.25f, {})
            .SetDelay(static_cast<double>(i) * 0.5);
        Drift(*label);
    }
    RunProgress();
    // The page ends on this timer and not with the progress, so PageSeconds has to exceed
    // ProgressSeconds by at least a second for the closing words to appear fully.
    Invoke(PageSeconds, [this] { Complete(); });
}

void CustomizationSetupStage::RunProgress() {
    if (engine::GameObject* mask = _mask.Get()) {
        engine::Transform& t = mask->GetTransform();
        _tweens.ScaleX(t, 0.0f, ProgressSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([maskRef = _mask] {
                if (maskRef) maskRef->SetActive(false);
            });
    }
    auto show = [label = _persentage](float v) {
        if (label) label->SetText(std::to_string(static_cast<int>(std::lround(v))) + "%");
    };
    show(0);
    float start = 0;
    _tweens
        .To(
            *this, [start] { return start; }, show, 100.0f, ProgressSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            if (engine::Label* p = _persentage.Get())
                core::tweens::ColorTweens::Color(_tweens, *p, {1, 1, 1, 0}, 0.3f, {}).SetDelay(0.5);
            for (auto& bar : _progressBar)
                if (bar) core::tweens::ColorTweens::Alpha(_tweens, *bar, 0.0f, 0.3f, {}).SetDelay(0.5);
            if (engine::Label* done = _completedText.Get())
                core::tweens::ColorTweens::Color(_tweens, *done, {1, 1, 1, 1}, 0.3f, {}).SetDelay(0.7);
        });
}

void CustomizationSetupStage::Drift(engine::Label& label) {
    engine::Transform& t = label.GetTransform();
    // The radius and speed are in world units, whatever the scale of the label's parent.
    const float parentScale = t.Parent() ? std::max(t.Parent()->LossyScale().x, 0.001f) : 1.0f;
    const float angle = core::utils::Random::Range(0.0f, 6.2831853f);
    const float radius = core::utils::Random::Range(0.0f, DriftRadius / parentScale);
    const engine::Vec3 target{std::cos(angle) * radius, std::sin(angle) * radius, t.LocalPosition().z};
    const engine::Vec3 from = t.LocalPosition();
    const float distance = std::hypot(target.x - from.x, target.y - from.y);
    engine::Ref<engine::Label> ref(&label);
    // Moves at a fixed speed, so the time follows the distance; a tiny step still takes a frame.
    _tweens.LocalMove(t, target, std::max(distance * parentScale / DriftSpeed, 0.05f))
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<CustomizationSetupStage>(this), ref] {
            // The wander ends with the page: a closed or gone page sets no new target.
            if (self && ref && self->IsActiveAndEnabled()) self->Drift(*ref);
        });
}

void CustomizationSetupStage::Complete() {
    if (_customizationLogoWindow) _customizationLogoWindow->GoToNextStage();
}

} // namespace frontend
