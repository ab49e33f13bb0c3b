#pragma once
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/Trackable.h"
#include "frontend/menu/ICustomizationPopup.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
class Transform;
class TweenEngine;
} // namespace engine

namespace core {
class SoundManager;
}
namespace gameplay {
class MurrelVoiceManager;
}

namespace frontend {

class CustomizationStage;

// The first-run questionnaire for parents: its pages one after another, then the window flies into the
// parents' button and the menu carries on. Completion is stored once the last page ends.
class CustomizationPopup : public engine::Component, public ICustomizationPopup {
public:
    static constexpr std::string_view CUSTOMIZATION_COMPLETE_PREFS_NAME = "Common.CustomizationComplete";
    static constexpr std::string_view Music = "m_popupPurchases";
    static constexpr std::string_view ShowVoice = "v_Popup.StartingOffer.Show";
    static bool CustomizationComplete(engine::PreferenceStore& store);

    CustomizationPopup(engine::PreferenceStore& store, engine::TweenEngine& tweens,
                       gameplay::MurrelVoiceManager* voiceManager, core::SoundManager* soundManager);

    void Setup(std::vector<CustomizationStage*> stages, engine::Transform* windowObj,
               engine::Transform* fakeParentalControlButton, engine::ParticleSystem* closePS);
    // Writes the scene's hint inactivity timer; the questionnaire holds it at 0 while it is open.
    void SetUserInactiveTimer(std::function<void(float)> setter) { _userInactiveTimer = std::move(setter); }

    bool IsCustomizationComplete() const override { return CustomizationComplete(_store); }
    void Show(std::function<void()> closeCallback) override;
    void GoToNextStage();
    void Hide();

    CustomizationStage* CurrentStage() const { return _currentStage.Get(); }

protected:
    void Update() override;

private:
    engine::Task CloseSequence();
    void SetComplete();

    engine::PreferenceStore& _store;
    engine::TweenEngine& _tweens;
    gameplay::MurrelVoiceManager* _voiceManager;
    core::SoundManager* _soundManager;
    std::function<void(float)> _userInactiveTimer;
    std::vector<engine::Ref<CustomizationStage>> _stages;
    engine::Ref<engine::GameObject> _windowObj;
    engine::Ref<engine::GameObject> _fakeParentalControlButton;
    engine::Ref<engine::ParticleSystem> _closePS;
    engine::Ref<CustomizationStage> _currentStage;
    std::function<void()> _closeCallback;
    bool _opened = false;
    bool _hiding = false;
};

} // namespace frontend
