#pragma once
#include "core/sound/VoiceInterruptType.h"

namespace core {

// How the voice scheduler treats a phrase of the playing one's priority: it waits in the queue, or, with the
// queue off, is dropped (ContinuePrevious) or replaces the playing one (InterruptPrevious).
struct SoundSettings {
    bool VoiceQueueEnabled = true;
    VoiceInterruptType InterruptType = VoiceInterruptType::ContinuePrevious;
};

} // namespace core
