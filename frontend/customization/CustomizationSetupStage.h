/*
 * Declares the questionnaire page that asks nothing itself: it takes the four question pages,
 * whose answers it says back, together with the view objects it animates. Services come in through
 * the constructor, scene objects later through Setup, so Setup has to be called before the page
 * has anything to draw on. The view objects are kept as engine::Ref members, the question pages as
 * plain pointers.
 */
#pragma once
#include "engine/Trackable.h"
#include "frontend/customization/CustomizationStage.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include <array>
#include <vector>

namespace engine {
class Transform;
class TweenEngine;
} // namespace engine

namespace core {
class ILocalizationController;
}
namespace gameplay {
class MurrelVoiceManager;
}

namespace frontend {

class CustomizationActivityStage;
class CustomizationAgeStage;
class CustomizationCategoriesStage;
class CustomizationGenderStage;
class CustomizationPopup;

// The last page: about nine seconds of progress while it says the answers back, then the questionnaire
// ends (13 s after the page starts).
class CustomizationSetupStage : public CustomizationStage {
public:
    static constexpr float ProgressSeconds = 9.0f;
    // Counted from the start of the page, so after 9 s of progress about 13 - 9 = 4 s are left
    // before the questionnaire ends.
    static constexpr float PageSeconds = 13.0f;
    static constexpr const char* Voice = "v_Popup.StartingOffer.CustomizationInProgress";

    // Non-owning pointers, null until filled in. Setup takes the struct by value, but the pages
    // behind it must outlive their use here.
    struct Stages {
        CustomizationAgeStage* age = nullptr;
        CustomizationGenderStage* gender = nullptr;
        CustomizationCategoriesStage* categories = nullptr;
        CustomizationActivityStage* activity = nullptr;
    };
    struct View {
        engine::Label* persentage = nullptr;
        engine::Transform* mask = nullptr;
        // Four labels for the four entries of AnswerTexts, paired by index, so a change to one
        // size has to be made to both.
        std::array<engine::Label*, 4> animatedTexts{};
        std::vector<engine::Renderer*> progressBar;
        engine::Label* completedText = nullptr;
    };

    CustomizationSetupStage(engine::TweenEngine& tweens, core::ILocalizationController* localization,
                            gameplay::MurrelVoiceManager* voiceManager);
    void Setup(CustomizationPopup* popup, Stages stages, View view);

    std::string StageName() const override { return "settings"; }
    std::string StageResult() const override { return "continue"; }
    void Complete();

    // The four texts the page says back, in label order.
    std::array<std::string, 4> AnswerTexts() const;

protected:
    void Start() override;

private:
    std::string Localized(const char* key, const char* english) const;
    void RunProgress();
    void Drift(engine::Label& label);

    engine::TweenEngine& _tweens;
    core::ILocalizationController* _localizationController;
    gameplay::MurrelVoiceManager* _voiceManager;
    // The questionnaire's popup as passed to Setup; despite the member's name its type has nothing
    // to do with the start-up logo windows.
    engine::Ref<CustomizationPopup> _customizationLogoWindow;
    Stages _stages;
    engine::Ref<engine::Label> _persentage;
    engine::Ref<engine::GameObject> _mask;
    std::array<engine::Ref<engine::Label>, 4> _animatedTexts;
    std::vector<engine::Ref<engine::Renderer>> _progressBar;
    engine::Ref<engine::Label> _completedText;
};

} // namespace frontend
