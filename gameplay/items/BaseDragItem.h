#pragma once
#include "engine/Math.h"
#include "gameplay/items/AbstractDragAndDropItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <functional>
#include <string>

namespace core {
class SoundManager;
}
namespace engine {
class Container;
}

namespace gameplay {

class IBackgroundTutorial;
class MurrelVoiceManager;
class PracticePlayVoiceButton;
class RightWrongVoiceController;

// A practice item: dragged onto its own outline it settles there and says its name; dropped anywhere else
// it comments and flies home; a press and release that barely moves (under TapFraction of the screen width)
// counts as a tap and places it as if it had been dragged there.
class BaseDragItem : public AbstractDragAndDropItem<int, BaseDragTarget>, public ITutorialItem {
public:
    static constexpr float TapFraction = 0.05f;
    static constexpr double PlaceTime = 0.25;

    // The scene services: sounds, the phrase queue, the praise picker, the background counter, tweens.
    void Inject(engine::Container& container);
    void SetVoices(std::string startDragVoice, std::string voice, std::string wrongDragVoice,
                   std::string sfx);
    void SetOffset(engine::Vec2 offset) { _offset = offset; }
    void SetDisableOutlineOnTargetPlace(bool disable) { _disableOutlineOnTargetPlace = disable; }
    void SetScaledParent(engine::Transform* parent);
    // Shown over the item once it is placed; may be none.
    void SetPlayVoiceButton(PracticePlayVoiceButton* button);

    void Initialize(BaseDragTarget& target, std::function<void()> onItemPlaced,
                    std::function<void()> onComplete);
    // The item's own outline, which the practice level lays out as the place it belongs to.
    BaseDragTarget* OwnTarget() const { return _dragTarget.Get(); }
    void SetOwnTarget(BaseDragTarget* outline) { _dragTarget = outline; }
    int Id() const override { return ID; }
    int ID = 0;

    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override;
    BaseDragTarget* Target() const { return _target.Get(); }
    // Places the item on its own outline at once.
    void ClickOnItem();
    void PlayVoiceAgain();

    engine::Vec3 GetOriginPos() const override;
    bool FindTarget() override;

protected:
    void StartDrag() override;
    void EndDrag() override;
    void OnTargetPlace(BaseDragTarget& target) override;
    void GoToOriginPosEnd() override;
    virtual void OnTargetPlaceFailed();
    void ItemComplete();

private:
    bool Sounding(const std::string& key) const;
    bool HasClip(const std::string& key) const;
    void PlayPlacedPhrases();

    core::SoundManager* _sound = nullptr;
    MurrelVoiceManager* _voiceManager = nullptr;
    RightWrongVoiceController* _rightWrong = nullptr;
    IBackgroundTutorial* _backgroundTutorial = nullptr;

    std::string _startDragVoice, _voice, _wrongDragVoice, _sfx;
    engine::Ref<engine::GameObject> _scaledParent;
    engine::Ref<engine::GameObject> _playVoiceButton;
    bool _disableOutlineOnTargetPlace = true;
    engine::Vec2 _offset{-1, 1};

    engine::Ref<BaseDragTarget> _dragTarget;
    engine::Ref<BaseDragTarget> _target;
    std::function<void()> _onItemPlaced;
    std::function<void()> _onComplete;
    engine::Vec2 _pressPosition;
    float _dragStartDepth = 0;
    bool _completed = false;
};

} // namespace gameplay
