/*
 * Implements a clip handle that reads its size from the chunk itself, so after Release it reports
 * zero bytes, zero length and an empty path.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::shared_ptr<Mix_Chunk> chunk, double lengthSeconds, std::filesystem::path path)
    : _chunk(std::move(chunk)), _lengthSeconds(lengthSeconds), _path(std::move(path)) {}

std::size_t AudioClip::Bytes() const {
    return _chunk ? static_cast<std::size_t>(_chunk->alen) : 0;
}

void AudioClip::Release() {
    _chunk.reset();
    _lengthSeconds = 0;
    _path.clear();
}

} // namespace engine
