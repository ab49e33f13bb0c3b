/*
 * Ties a shared mixer chunk to its length and path; Release drops this clip's reference, not other
 * holders'.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::shared_ptr<Mix_Chunk> chunk, double lengthSeconds, std::filesystem::path path)
    : _chunk(std::move(chunk)), _lengthSeconds(lengthSeconds), _path(std::move(path)) {}

void AudioClip::Release() {
    _chunk.reset();
    _lengthSeconds = 0;
    _path.clear();
}

} // namespace engine
