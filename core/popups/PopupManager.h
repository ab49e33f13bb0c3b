#pragma once
#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupArgs.h"
#include "core/popups/PopupId.h"
#include "core/scenes/LevelId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Guarded.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace core {

class SoundManager;
class LevelChanger;
class PopupCamera;
class PopupFactory;

// The one popup stack of the run, on the object made from the popups-camera template.
//
// A new popup goes on top of the others, 5 depth units nearer than the one below (80, 75, 70, ... with the
// default offset), after the shown one has slid away; closing the top popup shows the one below again.
// While any popup animates, all UI input is blocked and the stack is busy: every call made meanwhile
// (show, hide, close, removals) waits in a queue and runs, in the order made, once the running one has
// ended. So a show made during a show opens after it, and a close made during a show closes the popup
// that has just arrived. Callbacks and event handlers run while the stack is still busy, so what they ask
// for also waits its turn.
//
// Sounds tagged "bgmusic" play at half volume while any popup is open. When a scene starts loading, and
// when the factory that made the popups goes with its scene, every popup is destroyed at once: no event,
// no callback, no queued call runs, and none of their animations calls back afterwards.
class PopupManager : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr float DefaultPopupsOffset = 80.0f;
    static constexpr float DepthStep = 5.0f;
    static constexpr const char* MusicTag = "bgmusic";
    static constexpr float LoweredMusicVolume = 0.5f;
    static constexpr float MusicFadeTime = 0.1f;

    // Wiring from the template: the camera is required, the scene switcher and the sound service optional.
    void Setup(PopupCamera& popupCamera, LevelChanger* levelChanger, SoundManager* soundManager);

    float popupsOffset = DefaultPopupsOffset;

    engine::Event<PopupId> OnPopupShow;
    engine::Event<PopupId> OnPopupHide;
    engine::Event<PopupId> OnPopupClose;

    // `callback` runs when the new popup's show animation has ended. Without a factory, or for an id the
    // factory cannot make (logged), nothing happens and the callback never runs.
    virtual void ShowPopup(PopupId popupId, Action callback = {}, PopupArgs args = {});
    // Closes and destroys the top popup, then shows the one below again; `callback` runs after the close.
    // An empty stack: nothing, and no callback.
    virtual void ClosePopup(Action callback = {});
    // Slides the top popup away and keeps it on the stack, inactive. Nothing when there is no shown top.
    virtual void HidePopup(Action callback = {});
    // Destroy popups without animation, events or callbacks.
    virtual void RemovePopupFromStack(int index);
    virtual void RemovePenultPopupFromStack();
    // Every popup that is not shown.
    virtual void RemoveAllFromStack();

    virtual bool IsAnyPopupsOpened() const { return !_popupsStack.empty(); }
    PopupId LastPopupId() const;
    PopupCamera& GetPopupCamera() const { return *_popupCamera; }
    int StackSize() const { return static_cast<int>(_popupsStack.size()); }
    AbstractPopupScreen* PopupAt(int index) const;
    float DepthOf(int index) const { return popupsOffset - DepthStep * static_cast<float>(index); }

    // A popup animates now: input is blocked exactly while this is true.
    bool IsAnimating() const { return _steps > 0; }
    std::size_t PendingCalls() const { return _queue.size(); }

    void RegisterFactory(PopupFactory& factory);
    // Forgets the factory if it is the registered one; every popup it made is dropped.
    void UnregisterFactory(PopupFactory& factory);
    bool HasFactory() const { return _popupFactory != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // A scene starts loading.
    virtual void StartLoad(LevelId level);
    // The second half of a close: the top popup goes, the one below shows again.
    virtual void ComleteClosePopup();

private:
    struct Entry {
        engine::Ref<AbstractPopupScreen> screen;
        const PopupFactory* maker = nullptr;
    };
    using Continuation = std::function<void()>;

    void Enqueue(std::function<void()> call);
    void Pump();
    void BeginStep();
    void EndStep();

    void DoShowPopup(PopupId popupId, Action callback, PopupArgs args);
    void PushAndShow(Entry entry, Action callback);
    void HideTop(Action callback);
    void DoClosePopup(Action callback);
    void CloseTop(Action callback);
    void DoRemovePopupFromStack(int index);
    void DoRemoveAllFromStack();
    void AfterStackEmptied();
    void DropAll();
    static void Destroy(AbstractPopupScreen& screen);
    AbstractPopupScreen* Top() const;
    void LowerMusic();
    void RestoreMusic();

    PopupCamera* _popupCamera = nullptr; // on the same object
    LevelChanger* _levelCanger = nullptr;
    SoundManager* _soundManager = nullptr; // an application service: it outlives the popups
    PopupFactory* _popupFactory = nullptr; // unregisters itself before it goes
    std::vector<Entry> _popupsStack;       // bottom first
    Entry _incoming;                       // made, waiting for the shown popup to slide away
    std::deque<std::function<void()>> _queue;
    int _steps = 0; // running animations
    bool _pumping = false;
    bool _musicLowered = false;
    // Renewed by every drop, ended with this manager: continuations of an older life are stale.
    engine::LifeScope _stackLife;
    engine::Subscription _startLoad;
};

} // namespace core
