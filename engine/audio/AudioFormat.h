/*
 * Describes how the audio device lays out its samples, so that byte counts can be related to whole
 * sample frames.
 */
#pragma once
#include <cstddef>

namespace engine {

enum class AudioSampleFormat { S16, S32, F32, Unsupported };

// The open device's sample layout: interleaved, native byte order.
struct AudioFormat {
    int frequency = 0;
    int channels = 0;
    AudioSampleFormat sample = AudioSampleFormat::Unsupported;

    // Stereo S16 gives 2 x 2 = 4 and stereo F32 gives 8. Unsupported gives 0, so check before
    // dividing by the result.
    size_t BytesPerFrame() const {
        const size_t bytes = sample == AudioSampleFormat::S16           ? 2
                             : sample == AudioSampleFormat::Unsupported ? 0
                                                                        : 4;
        return bytes * static_cast<size_t>(channels);
    }
};

} // namespace engine
