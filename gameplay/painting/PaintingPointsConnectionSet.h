#pragma once
#include "engine/Trackable.h"
#include "gameplay/mechanics/AbstractPointsConnectionSegment.h"
#include "gameplay/mechanics/PointsConnectionSet.h"
#include "gameplay/painting/PaintingInputController.h"

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace gameplay {

class PaintingPoint;

// One figure of the painting level: its points, the faint outline it is drawn over, the drop of paint the
// child drags, and the coloured picture that shows once the figure is closed. The first point takes the
// connected look without counting as connected, so the stroke into it shows only when the figure closes.
class PaintingPointsConnectionSet : public PointsConnectionSet {
public:
    static constexpr double OutlineFadeTime = 0.25;

    void SetInputController(PaintingInputController* input);
    PaintingInputController* InputController() const;
    void SetItemSprites(const std::vector<engine::Renderer*>& sprites);
    const std::vector<engine::Ref<engine::Renderer>>& ItemSprites() const { return _itemSprites; }
    void SetOutlines(const std::vector<engine::Renderer*>& outlines);
    const std::vector<engine::Ref<engine::Renderer>>& Outlines() const { return _outlines; }
    const std::string& Voice() const { return _voice; }
    void SetVoice(std::string key) { _voice = std::move(key); }
    float WpCustomScale() const { return _wpCustomScale; }
    void SetWpCustomScale(float scale) { _wpCustomScale = scale; }

    // The painting points, in drawing order (the figure's points that are painting points).
    std::vector<PaintingPoint*> Points() const;

    void ActivateSegment(int index) override;
    // The input's object (the drop) is switched off.
    void DisableInput();
    void DisableOutline();
    // Looks up each point's guide among its children ("line", "arrow"); logs a figure with a point lacking
    // either.
    void SetArrows();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PaintingInputController> _inputController;
    std::vector<engine::Ref<engine::Renderer>> _itemSprites;
    std::vector<engine::Ref<engine::Renderer>> _outlines;
    std::string _voice;
    float _wpCustomScale = 1;
    engine::Subscription _completed;
};

} // namespace gameplay
