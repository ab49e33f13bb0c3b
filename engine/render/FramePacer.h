#pragma once
#include <SDL.h>

namespace engine {

// Keeps an OpenGL renderer at most one frame behind the game. Without a display nothing paces the GL driver:
// Mesa then queues every frame's work unfinished, and a headless run grew by tens of megabytes a second.
// After each present a fence is set and the previous frame's fence waited for, so drawing overlaps the next
// frame's logic but never runs ahead of it. Other renderers draw when asked and need nothing.
class FramePacer {
public:
    explicit FramePacer(SDL_Renderer* renderer);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Right after SDL_RenderPresent.
    void AfterPresent();
    bool IsActive() const { return _active; }

private:
    using Sync = void*;
    using FenceSyncFn = Sync (*)(unsigned condition, unsigned flags);
    using ClientWaitSyncFn = unsigned (*)(Sync sync, unsigned flags, unsigned long long timeout);
    using DeleteSyncFn = void (*)(Sync sync);
    using FinishFn = void (*)();

    bool _active = false;
    FenceSyncFn _fenceSync = nullptr;
    ClientWaitSyncFn _clientWaitSync = nullptr;
    DeleteSyncFn _deleteSync = nullptr;
    FinishFn _finish = nullptr;
    Sync _previous = nullptr;
};

} // namespace engine
