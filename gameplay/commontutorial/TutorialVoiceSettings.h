#pragma once
#include <string>
#include <vector>

namespace gameplay::common_tutorial {

// The phrases a shown hint repeats, and how often.
struct TutorialVoiceSettings {
    std::vector<std::string> _voices;
    float _voiceRepeatRate = 10;
};

} // namespace gameplay::common_tutorial
