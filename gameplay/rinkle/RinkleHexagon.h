#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"
#include "gameplay/tutorial/IPulsingItem.h"
#include "gameplay/tutorial/ITutorialItem.h"

#include <string>

namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class ItemsProgressBarItem;
class RinkleGameController;

// One hexagon of the hopping board: it shows an item, tells its level when it is tapped, and answers with
// a pulse or a flash of its right or wrong outline.
class RinkleHexagon : public core::AbstractButton, public ITutorialItem, public IPulsingItem {
public:
    static constexpr float PulseScale = 1.2f;
    static constexpr double PulseTime = 0.2;
    static constexpr int PulseLoops = 4;
    static constexpr double OutlineTime = 0.25;

    void Inject(engine::Container& container) override;
    // `item` is the picture that pulses; the outlines start hidden.
    void SetParts(engine::GameObject* item, ItemsProgressBarItem* progressBarItem,
                  engine::Renderer* rightOutline, engine::Renderer* wrongOutline);
    void Initialize(RinkleGameController* controller);
    // The name of the item it shows.
    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string name) { _itemName = std::move(name); }
    ItemsProgressBarItem* ProgressBarItem() const { return _progressBarItem.Get(); }

    // The next hexagon of the path is the one to tap; the hint points at the hexagon itself.
    bool IsAvailable() const override;
    engine::Transform* DragTutorialTarget() const override { return nullptr; }

    void Pulse() override;
    void RightResponse();
    void WrongResponse();

protected:
    void ButtonAction() override;

private:
    void Flash(engine::Renderer* outline);

    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<RinkleGameController> _controller;
    engine::Ref<engine::GameObject> _item;
    engine::Ref<ItemsProgressBarItem> _progressBarItem;
    engine::Ref<engine::Renderer> _rightOutline;
    engine::Ref<engine::Renderer> _wrongOutline;
    engine::Tween _outlineTween;
    engine::Tween _pulseTween;
    std::string _itemName;
};

} // namespace gameplay
