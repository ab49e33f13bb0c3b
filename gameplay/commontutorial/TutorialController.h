#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "gameplay/commontutorial/AbstractTutorialObject.h"
#include "gameplay/commontutorial/DragAndDropTutor.h"
#include "gameplay/commontutorial/Shadow.h"
#include "gameplay/commontutorial/SwypeTutor.h"
#include "gameplay/commontutorial/TapTutor.h"

#include <vector>

namespace core {
class PopupManager;
}

namespace gameplay::common_tutorial {

// The scene's hint library: every frame, while enabled and nothing is shown, the first registered object
// that is due shows. Objects are tried in registration order, never at random.
class TutorialController : public engine::Component {
public:
    static constexpr const char* TutorialLayerName = "Tutorial";

    engine::Event<> OnRightAction;

    void SetPopupManager(core::PopupManager* popups) { _popupManager = popups; }
    bool TutorialEnabled() const { return _tutorialEnabled; }
    // Off hides the shown hint at once.
    void SetTutorialEnabled(bool enabled);
    void SetShadow(Shadow* shadow);
    void SetTapTutor(TapTutor* tutor);
    void SetSwypeTutor(SwypeTutor* tutor) { _swypeTutor = tutor; }
    void SetDragAndDropTutor(DragAndDropTutor* tutor) { _dragAndDropTutor = tutor; }
    Shadow* GetShadow() const { return _shadow.Get(); }
    SwypeTutor* GetSwypeTutor() const { return _swypeTutor.Get(); }
    DragAndDropTutor* GetDragAndDropTutor() const { return _dragAndDropTutor.Get(); }
    TapTutor* GetTapTutor() const { return _tapTutor.Get(); }

    virtual void RegisterForTutorial(AbstractTutorialObject& object);
    // The shown one hides, so the next due one can show.
    virtual void UnregisterFromTutorial(AbstractTutorialObject& object);
    virtual void StartTutorial();
    virtual void HideTutorial();
    // The child did what a hint asks: the hint hides and every object waits again.
    void RightAction();
    // Enabled, and no popup open: the objects' waits go on.
    bool IsTimerActive() const;

    AbstractTutorialObject* CurrentTutorialObject() const { return _currentTutorialObject.Get(); }
    std::size_t RegisteredCount() const { return _tutorialObjects.size(); }

protected:
    void Update() override;

private:
    core::PopupManager* _popupManager = nullptr;
    bool _tutorialEnabled = true;
    engine::Ref<Shadow> _shadow;
    engine::Ref<TapTutor> _tapTutor;
    engine::Ref<SwypeTutor> _swypeTutor;
    engine::Ref<DragAndDropTutor> _dragAndDropTutor;
    engine::Ref<AbstractTutorialObject> _currentTutorialObject;
    std::vector<engine::Ref<AbstractTutorialObject>> _tutorialObjects;
};

} // namespace gameplay::common_tutorial
