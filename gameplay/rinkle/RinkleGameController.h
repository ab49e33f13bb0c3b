#pragma once
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "engine/tween/Sequence.h"
#include "gameplay/level/CategoryGameplayController.h"
#include "gameplay/rinkle/RinklePath.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace core {
class BaseEventsSender;
}
namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class IBackgroundTutorial;
class ItemsProgressBar;
class RightWrongVoiceController;
class RinkleGorvel;
class RinkleHexagon;

// The hopping level: a board of hexagons hides one of several paths. The path's hexagons show items of the
// sub-category, the others items of other sub-categories; the child taps the next hexagon of the path, the
// title character hops onto it and the hexagons around it come into view. After the path's last place the
// character hops to the finish and the level is won.
class RinkleGameController : public CategoryGameplayController {
public:
    static constexpr double GrowTime = 0.4;
    static constexpr float NeighbourDistance = 4.5f;
    static constexpr float RightHexagonDepth = -4;
    static constexpr float DarkAlpha = 0.6f;
    static constexpr double DarkFadeTime = 0.5, DarkShowDelay = 0.1, DarkHideAt = 2.6;

    void Inject(engine::Container& container) override;
    void SetGorvel(RinkleGorvel* gorvel);
    void SetStartHexagonWP(engine::GameObject* place) { _startHexagonWP = place; }
    void SetFinish(engine::GameObject* place) { _finish = place; }
    // Every place of the board, in board order.
    std::vector<engine::Ref<engine::GameObject>>& HexagonsWPs() { return _hexagonsWPs; }
    std::vector<RinklePath>& RinklesPaths() { return _rinklesPaths; }
    void SetDarkScreen(engine::Renderer* darkScreen);
    // The scene's own start: the backdrop dims, and after `hexImageDelay` the bubble shows the item to look
    // for (until the first hop). Off unless set.
    void SetStartShow(bool on, double hexImageDelay) {
        _startShow = on;
        _hexImageDelay = hexImageDelay;
    }

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void StartGameplay() override;

    void HexagonClicked(RinkleHexagon& hexagon);
    // The hexagon stands on the path's place after the character's, and the path is not yet walked.
    bool IsNextHexagon(const RinkleHexagon& hexagon) const;

    void ShowStartTutorial();
    void ShowHexImage();
    void DisableStartTutorial();

    const std::vector<engine::Ref<RinkleHexagon>>& UsedHexagons() const { return _usedHexagons; }
    // The path's hexagons, in board order.
    const std::vector<engine::Ref<RinkleHexagon>>& RightHexagons() const { return _rightHexagons; }
    const std::vector<engine::Ref<engine::GameObject>>& RightPathWaypoints() const {
        return _rightPathWaypoints;
    }
    engine::GameObject* CurrentHexagon() const { return _currentHexagon.Get(); }
    bool IsGorvelMoving() const { return _isGorvelMoving; }
    RinkleGorvel* Gorvel() const { return _rinkleGorvel.Get(); }

    // One item of another sub-category for a wrong hexagon: a set chosen at random, then a name of it not
    // in `taken`; the other sets are tried when that set has none left. None when every name is taken.
    struct WrongItem {
        GameplaySubcategoryItemsConfig* Set = nullptr;
        std::string Name;
    };
    static std::optional<WrongItem> PickWrongItem(const std::vector<GameplaySubcategoryItemsConfig*>& others,
                                                  const std::set<std::string>& taken);

private:
    int PathIndexOf(const engine::GameObject* place) const;
    static engine::GameObject* PlaceOf(const RinkleHexagon& hexagon);
    std::string TakeRightName(std::vector<std::string>& names, const std::set<std::string>& taken);
    RinkleHexagon& MakeHexagon(const GameplaySubcategoryItemsConfig& set, const std::string& name,
                               engine::GameObject& place, bool right);
    void PutMainItemInBubble();
    void Grow(engine::GameObject& place, std::function<void()> then = {});
    void ShowNeighbours();
    void Landed(engine::Ref<RinkleHexagon> hexagon);

    IBackgroundTutorial* _backgroundTutorial = nullptr;
    RightWrongVoiceController* _rightWrong = nullptr;
    core::BaseEventsSender* _events = nullptr;
    engine::TweenEngine* _tweens = nullptr;

    engine::Ref<RinkleGorvel> _rinkleGorvel;
    engine::Ref<engine::GameObject> _startHexagonWP;
    engine::Ref<engine::GameObject> _finish;
    std::vector<engine::Ref<engine::GameObject>> _hexagonsWPs;
    std::vector<RinklePath> _rinklesPaths;
    engine::Ref<engine::Renderer> _darkScreen;
    bool _startShow = false;
    double _hexImageDelay = 0;

    std::vector<engine::Ref<RinkleHexagon>> _usedHexagons;
    std::vector<engine::Ref<RinkleHexagon>> _rightHexagons;
    engine::Ref<engine::GameObject> _currentHexagon;
    bool _isGorvelMoving = false;
    std::vector<engine::Ref<engine::GameObject>> _rightPathWaypoints;
    engine::Ref<ItemsProgressBar> _itemsProgressBar;
    engine::Sequence _darkTween;
    engine::CallHandle _pendingHexImage;
};

} // namespace gameplay
