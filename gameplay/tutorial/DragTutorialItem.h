#pragma once
#include "engine/tween/Sequence.h"
#include "gameplay/tutorial/BaseTutorialItem.h"

#include <vector>

namespace engine {
class GameObject;
class Renderer;
} // namespace engine

namespace gameplay {

// A ghost copy of an item (see-through, 0.65) that glides from the item to its DragTutorialTarget, shrinks
// and fades there, over and over (2.2 s a loop). The copy is made on the first show from the sample (the
// item's own object unless SetNewItem names another), with the sample's pictures only; eyes drawn as
// "Eye"/"Eye_Close" children show open.
//
// A scene adds it on a drag item whose DragTutorialTarget is its drop place:
//     auto& hint = dragItem.Owner().AddComponent<DragTutorialItem>();
//     hint.Inject(container);
//     hint.SetTutorialVoice({"v_Gameplay.Practice.Tutorial"});
class DragTutorialItem : public BaseTutorialItem {
public:
    static constexpr float GhostAlpha = 0.65f;
    static constexpr float FadedAlpha = 0.01f;
    static constexpr float EndScale = 0.75f;
    static constexpr double LoopTime = 2.2;

    ~DragTutorialItem() override;

    // The object whose look and position the ghost copies; null: this object.
    void SetNewItem(engine::Transform* sample);
    void KillSampleInstance();
    // Starts only the phrase schedule.
    void VoiceTutorial();

    void ShowTutorial() override;
    void HideTutorial() override;
    HintGesture Gesture() const override;

    engine::GameObject* SampleInstance() const { return _sampleInstance.Get(); }
    bool SequenceRunning() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override;

    engine::Transform& Sample() const;
    // The copy of the sample, made once; with the eye rule for the straight ghost only.
    engine::GameObject* EnsureSampleInstance(bool openEyes);
    // Start and end of the glide: the sample's x and y, the target's, at the nearer depth minus 1.
    engine::Vec3 StartPoint() const;
    engine::Vec3 EndPoint() const;
    // The loop around a move put in at 0.5 s, lasting 1 s.
    void RunSequence(engine::Tween move);
    void StopSequence();
    std::vector<engine::Renderer*> VisibleSprites() const;

private:
    engine::Ref<engine::GameObject> _itemSample;
    engine::Ref<engine::GameObject> _sampleInstance;
    std::vector<engine::Ref<engine::Renderer>> _sampleSprites;
    engine::Sequence _sequence;
};

} // namespace gameplay
