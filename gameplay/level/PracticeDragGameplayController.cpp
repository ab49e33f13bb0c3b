/*
 * Plays one random start phrase, skipped when the list is empty, then prepares the first item.
 */
#include "gameplay/level/PracticeDragGameplayController.h"

#include "core/utils/ListExtensions.h"

namespace gameplay {

void PracticeDragGameplayController::StartGameplay() {
    if (!StartVoices().empty()) PlayStartVoice(core::utils::ListExtensions::GetRandomItem(StartVoices()));
    PrepeareNextItem(nullptr);
}

} // namespace gameplay
