/*
 * Passes the facade's calls to the mediation controller's holders. Without a controller, banner
 * calls do nothing, IsAvailable gives false and a full-screen Show ends in a failed-show report.
 */
#include "krt/ads/MediationAdBehavior.h"

#include "engine/World.h"
#include "krt/mediation/MediationController.h"

namespace krt {

using core::AdType;

mediation::MediationController* MediationAdBehavior::Controller() {
    // A null result is not kept, so the lookup runs again on the next call until it finds a
    // controller.
    if (!_controller && _lookup) _controller = _lookup();
    return _controller;
}

bool MediationAdBehavior::IsAvailable(AdType type) {
    auto* controller = Controller();
    auto* holder = controller ? controller->HolderOf(type) : nullptr;
    return holder && holder->IsAvailable();
}

void MediationAdBehavior::Show(AdType type, const std::string& tag) {
    auto* controller = Controller();
    if (type == AdType::Banner) {
        if (controller && controller->Banner()) controller->Banner()->Show();
        return;
    }
    if (type != AdType::Interstitial && type != AdType::Rewarded) return;
    bool shown = false;
    if (controller && controller->HolderOf(type)) {
        {
            // The tag is stored before the show because Showed may read it during that call. The
            // lock ends first: LastShowTag takes the same mutex, which is not recursive, so a
            // report raised inside the holder's Show would deadlock.
            std::lock_guard lock(_tagMutex);
            _lastShowTag = tag;
        }
        shown = type == AdType::Interstitial ? controller->Interstitial()->Show(tag) : controller->Reward()->Show(tag);
    }
    if (!shown)
        GetWorld().Dispatcher().Post(*this, [this, type] { FailedShowed("Unknown", type); });
}

void MediationAdBehavior::Hide(AdType type) {
    auto* controller = Controller();
    if (type == AdType::Banner && controller && controller->Banner()) controller->Banner()->Hide();
}

void MediationAdBehavior::SetBannerPause(bool paused) {
    auto* controller = Controller();
    if (controller && controller->Banner()) controller->Banner()->Pause(paused);
}

} // namespace krt
