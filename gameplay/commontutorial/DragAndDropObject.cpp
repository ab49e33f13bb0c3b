/*
 * Shows a drag hint by giving the controller's tutor a start, a target and a phantom. The phantom
 * is made from its template on the first show that needs it, reused afterwards and owned here,
 * while the tutor only gets a pointer. That is why destruction detaches it from the tutor before
 * the phantom goes away.
 */
#include "gameplay/commontutorial/DragAndDropObject.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/LayerTable.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/commontutorial/DragAndDropTutor.h"
#include "gameplay/commontutorial/ITutorialObject.h"
#include "gameplay/commontutorial/TutorialController.h"

namespace gameplay::common_tutorial {

void DragAndDropObject::Inject(engine::Container& container) {
    AbstractVisualTutorialObject::Inject(container);
    // Kept by address because the phantom is instantiated later, so the container must still exist
    // at that time.
    _container = &container;
}

DragAndDropPhantom* DragAndDropObject::GetPhantom() {
    // Returns the existing phantom, or null when there is no template or container. A failed
    // instantiation is not remembered, so the next show tries again.
    if (_phantom || _phantomTemplate.empty() || !_container) return _phantom.get();
    engine::Ref<engine::GameObject> made = GetWorld().Instantiate(_phantomTemplate, nullptr, *_container);
    if (!made) return nullptr;
    if (auto* layers = _container->TryResolve<engine::LayerTable>()) {
        const int layer = layers->NameToLayer(TutorialController::TutorialLayerName);
        // Puts the phantom on the same layer a lifted object uses; with a negative layer it keeps
        // its own.
        if (layer >= 0) SetLayerRecursively(*made, layer);
    }
    _phantom = std::make_unique<DragAndDropPhantom>(*made, _container->TryResolve<engine::TweenEngine>());
    _phantom->SetAlpha(0, 0);
    return _phantom.get();
}

void DragAndDropObject::ShowTutorial() {
    AbstractVisualTutorialObject::ShowTutorial();
    TutorialController* controller = Controller();
    DragAndDropTutor* tutor = controller ? controller->GetDragAndDropTutor() : nullptr;
    if (!tutor) return;
    engine::Transform* target = TutorialObject() ? TutorialObject()->TutorialTarget() : nullptr;
    DragAndDropObjectSettings settings;
    settings.RepeatDelayTime = RepeatDelayTime();
    settings.VisualRotationZ = VisualRotationZ();
    settings.StartPos = GetTutorialWp();
    // Without a target the drag ends where it starts.
    settings.TargetPos = target ? target->Position() : settings.StartPos;
    settings.Type = _type;
    DragAndDropPhantom* phantom = GetPhantom();
    settings.Phantom = phantom ? phantom->Object() : nullptr;
    // Set before Show, and also when null, so that a phantom given to the tutor earlier does not
    // stay in use for this hint.
    tutor->SetPhantom(phantom);
    tutor->Show(settings);
}

void DragAndDropObject::HideTutorial() {
    AbstractVisualTutorialObject::HideTutorial();
    TutorialController* controller = Controller();
    if (DragAndDropTutor* tutor = controller ? controller->GetDragAndDropTutor() : nullptr) tutor->Hide();
}

void DragAndDropObject::OnDestroy() {
    TutorialController* controller = Controller();
    if (DragAndDropTutor* tutor = controller ? controller->GetDragAndDropTutor() : nullptr)
        if (_phantom) tutor->SetPhantom(nullptr);
    // Reached through the wrapper, so this has to happen before the reset. The object is checked
    // because it may already be null.
    if (_phantom && _phantom->Object()) _phantom->Object()->Destroy();
    _phantom.reset();
}

} // namespace gameplay::common_tutorial
