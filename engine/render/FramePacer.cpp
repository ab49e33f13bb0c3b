#include "engine/render/FramePacer.h"

#include <string_view>

namespace engine {
namespace {
// From the OpenGL 3.2 / ARB_sync headers, which the engine does not otherwise include.
constexpr unsigned SyncGpuCommandsComplete = 0x9117;
constexpr unsigned SyncFlushCommandsBit = 0x00000001;
constexpr unsigned long long WaitNanoseconds = 1'000'000'000ull; // a stuck driver costs a second, not a hang
} // namespace

FramePacer::FramePacer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
    if (std::string_view(info.name).substr(0, 6) != "opengl") return;
    _fenceSync = reinterpret_cast<FenceSyncFn>(SDL_GL_GetProcAddress("glFenceSync"));
    _clientWaitSync = reinterpret_cast<ClientWaitSyncFn>(SDL_GL_GetProcAddress("glClientWaitSync"));
    _deleteSync = reinterpret_cast<DeleteSyncFn>(SDL_GL_GetProcAddress("glDeleteSync"));
    _finish = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
    if (!_fenceSync || !_clientWaitSync || !_deleteSync) _fenceSync = nullptr;
    _active = _fenceSync || _finish;
}

FramePacer::~FramePacer() {
    // The renderer (and its context) may already be gone with the rest of the output: the fence goes with it.
    _previous = nullptr;
}

void FramePacer::AfterPresent() {
    if (!_active) return;
    if (!_fenceSync) {
        _finish();
        return;
    }
    Sync current = _fenceSync(SyncGpuCommandsComplete, 0);
    if (_previous) {
        _clientWaitSync(_previous, SyncFlushCommandsBit, WaitNanoseconds);
        _deleteSync(_previous);
    }
    _previous = current;
}

} // namespace engine
