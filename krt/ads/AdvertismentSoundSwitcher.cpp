/*
 * Turns the game's sound off and on from the facade's advert events; Initialize connects the
 * handlers and Dispose disconnects them.
 */
#include "krt/ads/AdvertismentSoundSwitcher.h"

#include "krt/ads/AdvertismentConsts.h"

namespace krt {

using core::AdType;

AdvertismentSoundSwitcher::AdvertismentSoundSwitcher(core::IDebugService& debug, core::IAdvertismentController& facade,
                                                     ListenerVolume volume)
    : _debug(debug), _facade(facade), _volume(std::move(volume)) {}

void AdvertismentSoundSwitcher::Initialize() {
    _showed = _facade.OnShowed.Subscribe([this](const std::string&, AdType type, const std::string&) {
        // A banner has to leave the sound alone, as the game goes on while it shows.
        if (type != AdType::Banner) SetGameSound(false);
    });
    _closed = _facade.OnClosed.Subscribe([this](const std::string&, AdType type) {
        if (type != AdType::Banner) SetGameSound(true);
    });
    // A failed show never closes: without this the game would stay silent.
    _failedShowed = _facade.OnFailedShowed.Subscribe([this](const std::string&, AdType type) {
        if (type != AdType::Banner) SetGameSound(true);
    });
}

void AdvertismentSoundSwitcher::Dispose() {
    _showed.Reset();
    _closed.Reset();
    _failedShowed.Reset();
}

void AdvertismentSoundSwitcher::SetGameSound(bool enabled) {
    _debug.Log(AdvertismentConsts::LogTag,
               std::string("AdvertismentSoundSwitcher SetGameSound = ") + (enabled ? "True" : "False"));
    // Calling an empty std::function would throw std::bad_function_call. Shows are not counted and
    // the old level is not remembered: one close after two shows gives 1.0.
    if (_volume) _volume(enabled ? 1.0f : 0.0f);
}

} // namespace krt
