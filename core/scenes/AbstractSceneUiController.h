#pragma once
#include "core/ui/ICrosspromoIconButton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/render/CameraAnchor.h"

#include <vector>

namespace core::scenes {

// The base of a template scene's interface controller: its root and anchors, and a cross-promotion icon
// button that is asked to appear when the scene starts.
class AbstractSceneUiController : public engine::Component {
public:
    AbstractSceneUiController(engine::Transform* uiRoot = nullptr, std::vector<engine::CameraAnchor*> anchors = {},
                              bool autoShowCrosspromoIconButton = true);

    // The icon asks itself whether one is available and cached; nothing without a button.
    void CrosspromoIconShow();

    engine::Transform* UiRoot() const { return _uiRoot ? &_uiRoot->GetTransform() : nullptr; }
    std::vector<engine::CameraAnchor*> Anchors() const;

protected:
    // None when the scene has no icon button, or the monetization layer is not there.
    virtual ICrosspromoIconButton* CrosspromoIconButton() const = 0;
    virtual bool CrosspromoIconNeedToShow() const = 0;

    void Start() override;

private:
    engine::Ref<engine::GameObject> _uiRoot;
    std::vector<engine::Ref<engine::CameraAnchor>> _anchors;
    bool _autoShowCrosspromoIconButton;
};

} // namespace core::scenes
