/*
 * Turns the gate's results into the window's reaction: a shake for a wrong answer, closing for a
 * right one. The gate's transition runs from the close callback, or at once when there is no popup
 * stack.
 */
#include "core/parental/PopupParentControlAge.h"

#include "core/parental/AbstractParentalControl.h"
#include "core/popups/PopupManager.h"
#include "engine/Container.h"
#include "engine/tween/TweenEngine.h"

#include <vector>

namespace core {

void PopupParentControlAge::Inject(engine::Container& container) {
    PopupScreenWindow::Inject(container);
    _gate = container.TryResolve<AbstractParentalControl>();
}

void PopupParentControlAge::OnEnable() {
    PopupScreenWindow::OnEnable();
    if (_gate) _result = _gate->OnParentalControlResult().Subscribe([this](bool right) { OnResult(right); });
}

void PopupParentControlAge::OnDisable() {
    _result.Reset();
    PopupScreenWindow::OnDisable();
}

void PopupParentControlAge::OnResult(bool right) {
    if (!right) {
        if (engine::GameObject* window = Window(); window && Tweens()) {
            // The path starts from the shown position, not the window's current one, so a shake
            // begun during another does not drift. With x at 1 it visits 1.35, 0.7, 1.2, 0.88 and
            // ends at 1.
            const engine::Vec3 at = ShowedPos();
            std::vector<engine::Vec3> shake;
            for (float dx : {0.35f, -0.3f, 0.2f, -0.12f, 0.0f})
                shake.push_back({at.x + dx, at.y, at.z});
            Tweens()->LocalPath(window->GetTransform(), std::move(shake), ShakeTime).SetUpdate(true);
        }
        return;
    }
    // Only the first right answer counts; another one while the window is closing would ask the
    // stack to close again.
    if (_answered) return;
    _answered = true;
    // Copied to a local so that the callback holds the gate and not this popup, which may be gone
    // by the time it runs.
    AbstractParentalControl* gate = _gate;
    if (!Manager()) {
        if (gate) gate->RunTransition();
        return;
    }
    // The step runs once the window is gone, so what it opens is not covered by it.
    Manager()->ClosePopup([gate] {
        if (gate) gate->RunTransition();
    });
}

} // namespace core
