/*
 * Picks a random phrase from a list of three and hands it to the voice manager. Praise and
 * criticism share one remembered phrase, so a choice from one list lifts the exclusion on the
 * other.
 */
#include "gameplay/voice/RightWrongVoiceController.h"

#include "core/sound/SoundManager.h"
#include "core/utils/ListExtensions.h"
#include "gameplay/voice/MurrelVoiceManager.h"

#include <algorithm>
#include <vector>

namespace gameplay {

RightWrongVoiceController::RightWrongVoiceController(MurrelVoiceManager& voiceManager,
                                                     core::SoundManager& soundManager)
    : _voiceManager(voiceManager), _soundManager(soundManager) {}

void RightWrongVoiceController::PlayPositive() {
    PlayOneOf(PositiveVoices);
}

void RightWrongVoiceController::PlayNegative() {
    const bool sounding =
        std::any_of(NegativeVoices.begin(), NegativeVoices.end(),
                    [this](std::string_view key) { return _soundManager.IsPlayed(std::string(key)); });
    if (!sounding) PlayOneOf(NegativeVoices);
}

void RightWrongVoiceController::PlayOneOf(const std::array<std::string_view, 3>& voices) {
    std::vector<std::string> candidates;
    // After "v_Common.Possitive_2" only 1 and 3 remain for praise, while all three negatives are
    // open. At most one key drops out, so the random pick always has candidates.
    for (std::string_view key : voices)
        if (key != _previousVoice) candidates.emplace_back(key);
    _previousVoice = core::utils::ListExtensions::GetRandomItem(candidates);
    _voiceManager.PlayRightWrongVoice(_previousVoice, {}, {});
}

} // namespace gameplay
