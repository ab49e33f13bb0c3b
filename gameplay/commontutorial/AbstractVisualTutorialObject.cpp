/*
 * Adds the visual side to the base hint, for objects set to use the shadow. Showing moves the
 * whole hierarchy onto the tutorial layer and brings up the controller's shadow; hiding restores
 * the layer and takes the shadow away. The lifted flag pairs the two, so a layer is restored only
 * after it was really changed.
 */
#include "gameplay/commontutorial/AbstractVisualTutorialObject.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/LayerTable.h"
#include "gameplay/commontutorial/Shadow.h"
#include "gameplay/commontutorial/TutorialController.h"

namespace gameplay::common_tutorial {

void AbstractVisualTutorialObject::Inject(engine::Container& container) {
    AbstractTutorialObject::Inject(container);
    _layers = container.TryResolve<engine::LayerTable>();
}

float AbstractVisualTutorialObject::VisualRotationZ() const {
    if (!_rotationSettings._autoRotation) return _rotationSettings._manualRotationZ;
    // Exactly 0 counts as the lower half: y = 0.1 gives 0 degrees, y = 0 gives 180.
    return GetTransform().Position().y > 0 ? 0.0f : 180.0f;
}

void AbstractVisualTutorialObject::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        SetLayerRecursively(t.GetChild(i).Owner(), layer);
}

void AbstractVisualTutorialObject::ShowTutorial() {
    AbstractTutorialObject::ShowTutorial();
    if (!_withShadow) return;
    // A missing layer table gives -1 and so takes the same warning branch as a negative lookup;
    // the shadow is shown either way.
    const int layer = _layers ? _layers->NameToLayer(TutorialController::TutorialLayerName) : -1;
    if (layer < 0) {
        engine::LogWarning("AbstractVisualTutorialObject", "no \"Tutorial\" layer: the object stays where it is drawn");
    } else if (!_lifted) {
        // Saved on the first lift only. A repeated show would otherwise record the tutorial layer
        // as the one to return to.
        _cachedLayer = Owner().Layer();
        SetLayerRecursively(Owner(), layer);
        _lifted = true;
    }
    if (TutorialController* controller = Controller())
        if (Shadow* shadow = controller->GetShadow()) shadow->Show();
}

void AbstractVisualTutorialObject::HideTutorial() {
    AbstractTutorialObject::HideTutorial();
    if (!_withShadow) return;
    if (_lifted) {
        SetLayerRecursively(Owner(), _cachedLayer);
        _lifted = false;
    }
    if (TutorialController* controller = Controller())
        if (Shadow* shadow = controller->GetShadow()) shadow->Hide();
}

} // namespace gameplay::common_tutorial
