/*
 * Passes the popup layer's voice calls straight to the scene's MurrelVoiceManager, which is held
 * by reference and so must outlive this adapter.
 */
#pragma once
#include "core/popups/IPopupVoice.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <string>

namespace gameplay {

// The scene's voice queue as popups use it.
class PopupVoice : public core::IPopupVoice {
public:
    explicit PopupVoice(MurrelVoiceManager& voices) : _voices(voices) {}
    void ResetQueue() override { _voices.ResetQueue(); }
    void ForceStopVoice() override { _voices.ForceStopVoice(); }
    void PlayVoice(std::string_view key, int priority) override {
        // Popups choose only the key and the priority; the two arguments between them stay default
        // values.
        _voices.PlayVoice(std::string(key), {}, {}, priority);
    }

private:
    MurrelVoiceManager& _voices;
};

} // namespace gameplay
