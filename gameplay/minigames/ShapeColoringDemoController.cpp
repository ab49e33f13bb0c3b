/*
 * Runs one round of colouring: StartGame readies the canvas, hands it to the shape and waits for
 * its completion event, whose handler then switches the shape's object off.
 */
#include "gameplay/minigames/ShapeColoringDemoController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/minigames/PaintingCanvas.h"
#include "gameplay/minigames/Shape.h"

namespace gameplay {

void ShapeColoringDemoController::SetPaintingCanvas(PaintingCanvas* canvas) { _paintingCanvas = canvas; }

void ShapeColoringDemoController::SetShape(Shape* shape) { _shape = shape; }

void ShapeColoringDemoController::StartGame() {
    PaintingCanvas* canvas = _paintingCanvas.Get();
    Shape* shape = _shape.Get();
    if (!canvas || !shape) {
        engine::LogError("ShapeColoringDemoController", "no canvas or no shape: nothing to colour");
        return;
    }
    // The canvas goes first, so the shape's Init already finds it prepared.
    canvas->Init();
    shape->SetPaintingCanvas(canvas);
    shape->Init({1, 0, 0, 1});
    _complete = shape->OnComplete.Subscribe([this] { OnShapeComplete(); });
}

void ShapeColoringDemoController::OnShapeComplete() {
    // Only the first completion counts until StartGame subscribes again.
    _complete.Reset();
    if (Shape* shape = _shape.Get()) shape->Owner().SetActive(false);
}

} // namespace gameplay
