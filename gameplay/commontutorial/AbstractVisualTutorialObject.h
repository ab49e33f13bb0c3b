#pragma once
#include "gameplay/commontutorial/AbstractTutorialObject.h"
#include "gameplay/commontutorial/TutorialObjectSettings.h"

namespace engine {
class LayerTable;
}

namespace gameplay::common_tutorial {

// A hint with a tutor: optionally over the shadow, with the object lifted onto the "Tutorial" layer (drawn
// above the shadow and first in input order, so it stays tappable while the shadow blocks the rest).
class AbstractVisualTutorialObject : public AbstractTutorialObject {
public:
    void Inject(engine::Container& container) override;
    void SetLayers(engine::LayerTable* layers) { _layers = layers; }
    void SetRepeatDelayTime(float seconds) { _repeatDelayTime = seconds; }
    void SetWithShadow(bool withShadow) { _withShadow = withShadow; }
    TutorialRotationSettings& RotationSettings() { return _rotationSettings; }

    void ShowTutorial() override;
    void HideTutorial() override;

protected:
    float RepeatDelayTime() const { return _repeatDelayTime; }
    // The manual angle, or with auto rotation upright above y 0 and upside down below.
    float VisualRotationZ() const;

    // The object and everything below it.
    static void SetLayerRecursively(engine::GameObject& object, int layer);

private:

    engine::LayerTable* _layers = nullptr;
    float _repeatDelayTime = 2;
    bool _withShadow = false;
    TutorialRotationSettings _rotationSettings;
    int _cachedLayer = 0;
    bool _lifted = false;
};

} // namespace gameplay::common_tutorial
