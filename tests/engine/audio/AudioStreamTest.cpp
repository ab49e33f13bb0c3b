/*
 * Tests raw audio streaming through a queue that the audio device drains in real time. Bytes are
 * pushed, held until Start, and then move from the queued count to the played count, while Stop
 * empties the queue. The tests cover the queue's limit, its independence from the listener volume,
 * and handles that outlive their AudioSystem.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::vector<uint8_t> Seconds(const engine::AudioFormat& format, double seconds) {
    // The frame count is truncated before it is multiplied by the frame size, so the buffer always
    // ends on a frame boundary.
    return std::vector<uint8_t>(static_cast<size_t>(seconds * format.frequency) * format.BytesPerFrame(),
                                uint8_t{1});
}

TEST(AudioStream, QueueIsBoundedAndTakesWholeFramesOnly) {
    engine::AudioSystem audio;
    auto stream = audio.CreateStream();
    ASSERT_TRUE(stream.IsValid());
    const auto& format = stream.Format();
    ASSERT_GT(format.BytesPerFrame(), 0u);

    const auto lots = Seconds(format, 10);
    stream.Push(lots.data(), lots.size());
    const size_t fourSeconds = Seconds(format, 4).size();
    // Ten seconds were offered and four kept: the surplus is dropped, and Push does not wait for
    // room.
    EXPECT_EQ(stream.QueuedBytes(), fourSeconds);

    stream.Stop();
    EXPECT_EQ(stream.QueuedBytes(), 0u);
    // Three frames plus one stray byte; the partial frame must be discarded or later samples would
    // be misaligned.
    stream.Push(lots.data(), format.BytesPerFrame() * 3 + 1);
    EXPECT_EQ(stream.QueuedBytes(), format.BytesPerFrame() * 3);
}

TEST(AudioStream, DrainsInRealTimeAndIgnoresGroupsAndListener) {
    engine::AudioSystem audio;
    audio.SetListenerVolume(0);
    auto stream = audio.CreateStream();
    ASSERT_TRUE(stream.IsValid());
    const auto tenth = Seconds(stream.Format(), 0.1);
    stream.Push(tenth.data(), tenth.size());
    EXPECT_EQ(stream.PlayedBytes(), 0u) << "nothing is taken before Start";

    stream.Start();
    EXPECT_TRUE(stream.IsStarted());
    EXPECT_EQ(Mix_Volume(stream.Channel(), -1), MIX_MAX_VOLUME);
    stream.SetVolume(0.5f);
    // Half of MIX_MAX_VOLUME, which is 128.
    EXPECT_EQ(Mix_Volume(stream.Channel(), -1), 64);

    // The deadline turns a stalled device into a failed expectation instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (stream.QueuedBytes() > 0 && std::chrono::steady_clock::now() < deadline) {
        // Zero game time passes, so the draining comes from the device's own clock.
        audio.Update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(stream.QueuedBytes(), 0u);
    EXPECT_EQ(stream.PlayedBytes(), tenth.size());
    EXPECT_TRUE(stream.IsStarted()) << "plays silence while the queue is empty";

    stream.Stop();
    EXPECT_FALSE(stream.IsStarted());
}

TEST(AudioStream, StreamThatOutlivesItsSystemDoesNothing) {
    engine::AudioStream stream;
    {
        engine::AudioSystem audio;
        stream = audio.CreateStream();
        stream.Start();
    }
    EXPECT_FALSE(stream.IsValid());
    EXPECT_FALSE(stream.IsStarted());
    const uint8_t bytes[16] = {};
    stream.Push(bytes, sizeof bytes);
    stream.Stop();
}

} // namespace
