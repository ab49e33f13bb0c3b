#pragma once
#include "core/analytics/IAdvertismentController.h"
#include "core/debug/IDebugService.h"
#include "engine/Container.h"

#include <functional>

namespace krt {

// Silences the game while a full-screen advert is on screen: a show mutes the listener, a close or a
// failed show brings it back.
class AdvertismentSoundSwitcher final : public engine::IInitializable, public engine::IDisposable {
public:
    using ListenerVolume = std::function<void(float)>;

    AdvertismentSoundSwitcher(core::IDebugService& debug, core::IAdvertismentController& facade, ListenerVolume volume);

    void Initialize() override;
    void Dispose() override;
    void SetGameSound(bool enabled);

private:
    core::IDebugService& _debug;
    core::IAdvertismentController& _facade;
    ListenerVolume _volume;
    engine::Subscription _showed, _closed, _failedShowed;
};

} // namespace krt
