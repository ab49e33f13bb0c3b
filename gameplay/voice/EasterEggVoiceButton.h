#pragma once
#include "core/ui/AbstractButton.h"

#include <string>
#include <utility>

namespace gameplay {

// A hidden spot in a scene that holds a phrase; a press gives only the button's click sound.
class EasterEggVoiceButton : public core::AbstractButton {
public:
    const std::string& VoiceKey() const { return _voiceKey; }
    void SetVoiceKey(std::string key) { _voiceKey = std::move(key); }

private:
    std::string _voiceKey;
};

} // namespace gameplay
