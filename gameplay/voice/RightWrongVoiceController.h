#pragma once
#include <array>
#include <string>
#include <string_view>

namespace core {
class SoundManager;
}

namespace gameplay {

class MurrelVoiceManager;

// Praise for a right answer and a comment on a wrong one, never the same phrase twice in a row.
class RightWrongVoiceController {
public:
    static constexpr std::array<std::string_view, 3> PositiveVoices{
        "v_Common.Possitive_1", "v_Common.Possitive_2", "v_Common.Possitive_3"};
    static constexpr std::array<std::string_view, 3> NegativeVoices{
        "v_Common.Negative_1", "v_Common.Negative_2", "v_Common.Negative_3"};

    RightWrongVoiceController(MurrelVoiceManager& voiceManager, core::SoundManager& soundManager);

    void PlayPositive();
    // Nothing while a negative phrase still sounds, so a burst of wrong answers is commented once.
    void PlayNegative();

    // The last phrase chosen, from either list.
    const std::string& PreviousVoice() const { return _previousVoice; }

private:
    void PlayOneOf(const std::array<std::string_view, 3>& voices);

    MurrelVoiceManager& _voiceManager;
    core::SoundManager& _soundManager;
    std::string _previousVoice;
};

} // namespace gameplay
