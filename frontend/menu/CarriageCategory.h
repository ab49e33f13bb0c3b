#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "gameplay/cycle/CategoryID.h"
#include "gameplay/tutorial/ITutorialItem.h"

namespace engine {
class Container;
class GameObject;
class Transform;
class TweenEngine;
} // namespace engine

namespace frontend {

class GorvelScroll;
class MainMenuController;

// A carriage of the train: the one near the centre shows its play sign and title and opens its category's
// sub-category choice when tapped; one farther away is brought to the centre. A release far from the
// press (more than 5% of the screen diagonal) was a swipe, not a tap.
class CarriageCategory : public core::AbstractButton, public gameplay::ITutorialItem {
public:
    static constexpr float ShowSignDistance = 2;
    static constexpr float HideSignDistance = 3;
    static constexpr float ShowSignTime = 0.5f;
    static constexpr float HideSignTime = 0.15f;
    // Of the squared screen diagonal: (5%)².
    static constexpr double SwipeFraction = 0.0025;

    void Inject(engine::Container& container) override;
    void Setup(engine::TweenEngine& tweens, gameplay::CategoryID categoryId,
               MainMenuController* mainMenuController, engine::Transform& playButton,
               engine::Transform& carriageTitle);

    gameplay::CategoryID CategoryId() const { return _categoryId; }
    void Initialize(GorvelScroll& gorvelScroll, float originXPos);
    bool IsButtonShown() const { return _isButtonShown; }

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override;

protected:
    void Update() override;
    void ButtonPressed() override;
    void ButtonAction() override;

private:
    void ShowSign(bool show);
    engine::Vec2 PointerPosition() const;

    engine::TweenEngine* _tweens = nullptr;
    gameplay::CategoryID _categoryId = gameplay::CategoryID::None;
    engine::Ref<MainMenuController> _mainMenuController;
    engine::Ref<engine::GameObject> _playButton;
    engine::Ref<engine::GameObject> _carriageTitle;
    engine::Ref<GorvelScroll> _gorvelScroll;
    float _originXPos = 0;
    engine::Vec2 _screenCoords;
    bool _isButtonShown = false;
};

} // namespace frontend
