#pragma once
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/minigames/AbstractGameController.h"

namespace gameplay {

class PaintingCanvas;
class Shape;

// The colour-in example: one shape to paint red; once it is done it is switched off.
class ShapeColoringDemoController : public AbstractGameController {
public:
    void SetPaintingCanvas(PaintingCanvas* canvas);
    void SetShape(Shape* shape);
    Shape* GetShape() const { return _shape.Get(); }

protected:
    void StartGame() override;

private:
    void OnShapeComplete();

    engine::Ref<PaintingCanvas> _paintingCanvas;
    engine::Ref<Shape> _shape;
    engine::Subscription _complete;
};

} // namespace gameplay
