#pragma once
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/level/CategoryGameplayController.h"

#include <functional>
#include <vector>

namespace core {
class BaseEventsSender;
}
namespace engine {
class GameObject;
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class PaintingPointsConnectionSet;

// The painting level: every item met in the first level is a dot-to-dot figure, drawn one after the other
// over a darkened scene; a closed figure shows its coloured picture, says its name and moves to the next
// free place of the shelf. When every figure is drawn, the level ends.
class PaintingGameController : public CategoryGameplayController {
public:
    static constexpr float BackdropAlpha = 0.6f;
    static constexpr double BackdropInTime = 0.25;
    static constexpr double BackdropOutTime = 0.75;
    static constexpr double PictureFadeTime = 0.25;
    static constexpr double ShelfDelay = 1;
    static constexpr double ShelfMoveTime = 1;
    static constexpr double PointsHideTime = 0.25;
    static constexpr double EndDelay = 0.5;
    // The inactivity time that brings the drawing hint at once.
    static constexpr float HintNowTime = 100;

    void Inject(engine::Container& container) override;

    std::vector<engine::Ref<engine::GameObject>>& SetsWP() { return _setsWP; }
    void SetDarkBG(engine::Renderer* backdrop);
    engine::Renderer* DarkBG() const { return _darkBG.Get(); }
    void SetPaintingWP(engine::GameObject* place);
    // The hint scheduler's inactivity time, written when a figure becomes drawable.
    void SetInactivityTimeSetter(std::function<void(float)> set) { _setInactiveTime = std::move(set); }

    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void StartGameplay() override;
    void PrepeareNextSet();

    // The figures still to draw, in drawing order (the current one first until it is finished).
    const std::vector<engine::Ref<PaintingPointsConnectionSet>>& Sets() const { return _sets; }
    PaintingPointsConnectionSet* CurrentSet() const { return _currentSet.Get(); }

private:
    std::vector<std::string> FigureNames();
    void FinishCurrent(PaintingPointsConnectionSet& set);
    void MoveToShelf(PaintingPointsConnectionSet& set);
    void FadeBackdrop(float alpha, double time, std::function<void()> then);
    engine::Task WaitUntilDrawing(engine::Ref<PaintingPointsConnectionSet> set);

    core::BaseEventsSender* _events = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _setsWP;
    engine::Ref<engine::Renderer> _darkBG;
    engine::Ref<engine::GameObject> _paintingWP;
    std::vector<engine::Ref<PaintingPointsConnectionSet>> _sets;
    engine::Ref<PaintingPointsConnectionSet> _currentSet;
    engine::Ref<engine::Camera> _camera;
    engine::Subscription _setCompleted;
    std::function<void(float)> _setInactiveTime;
};

} // namespace gameplay
