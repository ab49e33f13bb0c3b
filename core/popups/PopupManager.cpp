/*
 * Runs popup requests one at a time over a stack whose last entry is the top popup. Public calls
 * turn into closures in _queue, and Pump() runs them while no step is open. An animation opens a
 * step with BeginStep() and its continuation closes it with EndStep(), which pumps again. Those
 * continuations carry the token of _stackLife, so DropAll() makes them stale by renewing it.
 * Setup() has to come before the first popup, since the camera is used without a null check when
 * one is pushed.
 */
#include "core/popups/PopupManager.h"

#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupCamera.h"
#include "core/popups/PopupFactory.h"
#include "core/popups/PopupScreenWindowWithCloseConfirmation.h"
#include "core/scenes/LevelChanger.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"

namespace core {

void PopupManager::Setup(PopupCamera& popupCamera, LevelChanger* levelChanger, SoundManager* soundManager) {
    _popupCamera = &popupCamera;
    _levelCanger = levelChanger;
    _soundManager = soundManager;
}

void PopupManager::OnEnable() {
    if (_levelCanger)
        _startLoad = _levelCanger->OnStartLoad.Subscribe([this](LevelId level) { StartLoad(level); });
    if (_popupCamera && _popupsStack.empty()) _popupCamera->SetCameraEnabled(false);
}

void PopupManager::OnDisable() {
    _startLoad.Reset();
}

void PopupManager::OnDestroy() {
    _stackLife.End();
}

// ---- the queue ----

void PopupManager::ShowPopup(PopupId popupId, Action callback, PopupArgs args) {
    Enqueue([this, popupId, callback = std::move(callback), args = std::move(args)]() mutable {
        DoShowPopup(popupId, std::move(callback), std::move(args));
    });
}

void PopupManager::ClosePopup(Action callback) {
    Enqueue([this, callback = std::move(callback)]() mutable { DoClosePopup(std::move(callback)); });
}

void PopupManager::HidePopup(Action callback) {
    Enqueue([this, callback = std::move(callback)]() mutable {
        // The top is checked when the call's turn comes, not when it was made; with none shown the
        // callback is dropped.
        if (auto* top = Top(); top && top->IsShown()) HideTop(std::move(callback));
    });
}

void PopupManager::RemovePopupFromStack(int index) {
    Enqueue([this, index] { DoRemovePopupFromStack(index); });
}

void PopupManager::RemovePenultPopupFromStack() {
    // The index is worked out on the call's turn: 3 popups give 1, a single one gives -1, which
    // the range check rejects.
    Enqueue([this] { DoRemovePopupFromStack(StackSize() - 2); });
}

void PopupManager::RemoveAllFromStack() {
    Enqueue([this] { DoRemoveAllFromStack(); });
}

void PopupManager::Enqueue(std::function<void()> call) {
    _queue.push_back(std::move(call));
    Pump();
}

void PopupManager::Pump() {
    // A call that completes at once inside another returns here rather than nesting.
    if (_pumping) return;
    _pumping = true;
    // A call that starts an animation leaves _steps above zero and ends the loop; EndStep() takes
    // it up again.
    while (_steps == 0 && !_queue.empty()) {
        // Taken off the queue before it runs, because the call may add to the queue or have it
        // cleared by DropAll().
        auto call = std::move(_queue.front());
        _queue.pop_front();
        call();
    }
    _pumping = false;
}

void PopupManager::BeginStep() {
    // Steps are counted because they overlap: when one popup replaces another, the new show begins
    // inside the end of the hide, so the count goes 1, 2, 1, 0 and input stays blocked throughout.
    if (_steps++ == 0 && _popupCamera) _popupCamera->SetInputEnabled(false);
}

void PopupManager::EndStep() {
    // A continuation whose callback set off DropAll() still gets here, with the count already
    // reset to zero.
    if (_steps == 0) return;
    if (--_steps > 0) return;
    if (_popupCamera) _popupCamera->SetInputEnabled(true);
    Pump();
}

// ---- show ----

void PopupManager::DoShowPopup(PopupId popupId, Action callback, PopupArgs args) {
    if (!_popupFactory) return;
    const PopupData* data = _popupFactory->GetPopupData(popupId);
    if (!data) return;
    // Made before the shown popup is hidden, so a failure here leaves the stack as it was.
    AbstractPopupScreen* screen = _popupFactory->Create(*data, args, GetTransform());
    if (!screen) return;
    Entry entry{screen, _popupFactory};
    if (auto* top = Top(); top && top->IsShown()) {
        // Until it is pushed the new popup is not on the stack, so _incoming is what lets
        // DropAll() find it.
        _incoming = entry;
        HideTop(engine::Guarded<void()>(_stackLife.Token(),
                                        [this, entry, callback = std::move(callback)]() mutable {
                                            _incoming = {};
                                            if (entry.screen)
                                                PushAndShow(std::move(entry), std::move(callback));
                                        }));
    } else {
        PushAndShow(std::move(entry), std::move(callback));
    }
    LowerMusic();
}

void PopupManager::PushAndShow(Entry entry, Action callback) {
    AbstractPopupScreen& screen = *entry.screen;
    _popupsStack.push_back(std::move(entry));
    engine::GameObject& object = screen.Owner();
    // Already pushed, so its index is StackSize() - 1: a third popup gets 80 - 5 * 2 = 70 with the
    // default offset.
    object.GetTransform().SetLocalPosition({0, 0, DepthOf(StackSize() - 1)});
    object.SetActive(true);
    _popupCamera->SetCameraEnabled(true);
    // Opened before Show(), as a window with nothing to move calls back at once and its EndStep()
    // needs a step to close.
    BeginStep();
    if (screen.Settings().GetPopupType() == PopupType::window)
        _popupCamera->ShowDummy();
    else if (_popupCamera->IsDummyHiding())
        _popupCamera->HideDummy(true); // the fade after the last popup goes on, but the scene stays blocked
    _popupCamera->SetBlockColliderEnabled(true);
    const PopupId id = screen.GetPopupData().PopupId;
    screen.Show(screen.GetPopupData(),
                engine::Guarded<void()>(_stackLife.Token(), [this, callback = std::move(callback)] {
                    if (callback) callback();
                    EndStep();
                }));
    OnPopupShow.Raise(id);
}

// ---- hide ----

void PopupManager::HideTop(Action callback) {
    AbstractPopupScreen* top = Top();
    BeginStep();
    const PopupId id = top->GetPopupData().PopupId;
    engine::Ref<AbstractPopupScreen> screen(top);
    top->Hide(engine::Guarded<void()>(_stackLife.Token(), [this, screen, id, callback = std::move(callback)] {
        // The old popup goes inactive before the callback, which may push and show its
        // replacement.
        if (auto* s = screen.Get()) s->Owner().SetActive(false);
        if (callback) callback();
        OnPopupHide.Raise(id);
        EndStep();
    }));
}

// ---- close ----

void PopupManager::DoClosePopup(Action callback) {
    AbstractPopupScreen* top = Top();
    if (!top) return;
    // This step also covers the confirmation, if the popup asks for one; the second continuation
    // just ends it and leaves the popup in place.
    BeginStep();
    auto proceed =
        engine::Guarded<void()>(_stackLife.Token(), [this, callback = std::move(callback)]() mutable {
            CloseTop(std::move(callback));
        });
    if (auto* asking = dynamic_cast<PopupScreenWindowWithCloseConfirmation*>(top))
        asking->AskToClosePopup(proceed, engine::Guarded<void()>(_stackLife.Token(), [this] { EndStep(); }));
    else
        proceed();
}

void PopupManager::CloseTop(Action callback) {
    AbstractPopupScreen* top = Top();
    const PopupId id = top->GetPopupData().PopupId;
    auto finish = engine::Guarded<void()>(_stackLife.Token(), [this, id, callback = std::move(callback)] {
        // The popup below starts its own step in here before this one ends, so no queued call
        // slips in between.
        ComleteClosePopup();
        if (callback) callback();
        OnPopupClose.Raise(id);
        EndStep();
    });
    // A hidden popup is already out of sight: it goes without a second hide.
    if (top->IsShown())
        top->Hide(std::move(finish));
    else
        finish();
}

void PopupManager::ComleteClosePopup() {
    if (_popupsStack.empty()) return;
    if (auto* closed = _popupsStack.back().screen.Get()) Destroy(*closed);
    _popupsStack.pop_back();
    AbstractPopupScreen* next = Top();
    if (!next) {
        AfterStackEmptied();
        return;
    }
    next->Owner().SetActive(true);
    BeginStep();
    next->Show(next->GetPopupData(), engine::Guarded<void()>(_stackLife.Token(), [this] { EndStep(); }));
    OnPopupShow.Raise(next->GetPopupData().PopupId);
    if (next->Settings().GetPopupType() != PopupType::window) _popupCamera->HideDummy(true);
}

// ---- removal ----

void PopupManager::DoRemovePopupFromStack(int index) {
    if (index < 0 || index >= StackSize()) return;
    if (auto* screen = _popupsStack[static_cast<std::size_t>(index)].screen.Get()) Destroy(*screen);
    _popupsStack.erase(_popupsStack.begin() + index);
    if (_popupsStack.empty()) AfterStackEmptied();
}

void PopupManager::DoRemoveAllFromStack() {
    const bool any = !_popupsStack.empty();
    std::erase_if(_popupsStack, [](Entry& entry) {
        AbstractPopupScreen* screen = entry.screen.Get();
        // Shown popups stay; entries whose screen is already gone are dropped with the hidden
        // ones.
        if (screen && screen->IsShown()) return false;
        if (screen) Destroy(*screen);
        return true;
    });
    if (any && _popupsStack.empty()) AfterStackEmptied();
}

// Nothing is left to dim or block for: the backdrop fades out and the camera goes off after it, unless a
// new popup arrives first; touches reach the scene again at once.
void PopupManager::AfterStackEmptied() {
    _popupCamera->SetBlockColliderEnabled(false);
    // A Ref guards this callback instead of a life token, so a later DropAll() does not keep the
    // camera from being switched off.
    engine::Ref<PopupManager> self(this);
    _popupCamera->HideDummy(false, [self] {
        if (self && self->_popupsStack.empty()) self->_popupCamera->SetCameraEnabled(false);
    });
    RestoreMusic();
}

void PopupManager::StartLoad(LevelId) {
    DropAll();
}

void PopupManager::DropAll() {
    // Comes first, so that nothing set off by the destruction below can reach an old continuation.
    _stackLife.Renew();
    _queue.clear();
    const bool any = !_popupsStack.empty() || _incoming.screen;
    for (auto& entry : _popupsStack)
        if (auto* screen = entry.screen.Get()) {
            screen->MarkDropped();
            Destroy(*screen);
        }
    if (auto* screen = _incoming.screen.Get()) {
        screen->MarkDropped();
        Destroy(*screen);
    }
    _popupsStack.clear();
    _incoming = {};
    // The stale continuations will not call EndStep(), so the count and the input block are undone
    // here.
    if (_steps > 0) {
        _steps = 0;
        _popupCamera->SetInputEnabled(true);
    }
    if (any) AfterStackEmptied();
}

void PopupManager::Destroy(AbstractPopupScreen& screen) {
    // Inactive at once, so its tasks stop now; the object itself goes at the end of the frame.
    engine::GameObject& object = screen.Owner();
    object.SetActive(false);
    object.Destroy();
}

// ---- factory ----

void PopupManager::RegisterFactory(PopupFactory& factory) {
    _popupFactory = &factory;
}

void PopupManager::UnregisterFactory(PopupFactory& factory) {
    if (_popupFactory == &factory) _popupFactory = nullptr;
    // Makers are compared per entry, as another factory may have been registered since; one match
    // drops the whole stack.
    bool made = _incoming.maker == &factory;
    for (auto& entry : _popupsStack)
        made = made || entry.maker == &factory;
    if (made) DropAll();
}

// ---- queries ----

PopupId PopupManager::LastPopupId() const {
    AbstractPopupScreen* top = Top();
    return top ? top->GetPopupData().PopupId : PopupId::ExamplePopup;
}

AbstractPopupScreen* PopupManager::PopupAt(int index) const {
    if (index < 0 || index >= StackSize()) return nullptr;
    return _popupsStack[static_cast<std::size_t>(index)].screen.Get();
}

AbstractPopupScreen* PopupManager::Top() const {
    return _popupsStack.empty() ? nullptr : _popupsStack.back().screen.Get();
}

void PopupManager::LowerMusic() {
    _musicLowered = true;
    if (_soundManager)
        _soundManager->ChangeSoundVolume(SoundKeyType::tag, MusicTag, LoweredMusicVolume, MusicFadeTime);
}

void PopupManager::RestoreMusic() {
    // Keeps the volume untouched if no popup lowered it since the last restore.
    if (!_musicLowered) return;
    _musicLowered = false;
    if (_soundManager) _soundManager->ChangeSoundVolume(SoundKeyType::tag, MusicTag, 1.0f, MusicFadeTime);
}

} // namespace core
