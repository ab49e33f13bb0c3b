/*
 * Runs a video player over small clips made on the spot with ffmpeg, so the suite needs ffmpeg and
 * sox on the path. The clips are made once for the suite and removed at its end. Each test
 * prepares a file, steps the player with Update, and reads its state and the events a recorder has
 * counted. Time is what Update is given, so most tests run faster than real time; the sound test
 * alone has to wait for the audio device.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// One step of game time in seconds; 15 of them make 0.25 s, a sum several tests rely on.
constexpr double Frame = 1.0 / 60.0;

// The process id keeps two runs at the same time from writing over or deleting each other's clips.
fs::path MediaDir() {
    return fs::temp_directory_path() / ("video_test_" + std::to_string(::getpid()));
}

// ffmpeg's lavfi sources make exact small clips: moving test picture, flat colour, picture with a tone.
bool MakeClip(const fs::path& out, const std::string& inputs, const std::string& codecs) {
    // With -y an existing file is replaced without a question, and the empty standard input keeps
    // ffmpeg from reading the terminal of the test run.
    const std::string command = "ffmpeg -v error -y " + inputs + " " + codecs + " -pix_fmt yuv420p '" +
                                out.string() + "' < /dev/null";
    return std::system(command.c_str()) == 0;
}

// Counts the events of one player. The callbacks hold this object's address, so it must stay in
// place for as long as the player can raise events.
struct Recorder {
    int prepared = 0;
    int ended = 0;
    std::vector<std::string> errors;

    void Attach(engine::VideoPlayer& player) {
        player.SetOnPrepared([this] { ++prepared; });
        player.SetOnEnded([this] { ++ended; });
        player.SetOnError([this](const std::string& message) { errors.push_back(message); });
    }
};

class VideoPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::create_directories(MediaDir());
        ASSERT_TRUE(MakeClip(Clip(), "-f lavfi -i testsrc=size=64x48:rate=25:duration=0.5", "-c:v libx264"));
        ASSERT_TRUE(
            MakeClip(Red(), "-f lavfi -i color=c=red:size=32x24:rate=25:duration=0.2", "-c:v libx264"));
        ASSERT_TRUE(MakeClip(WithSound(),
                             "-f lavfi -i testsrc=size=64x48:rate=25:duration=1 -f lavfi -i sine=f=440:d=1",
                             "-c:v libx264 -c:a aac -shortest"));
    }
    static void TearDownTestSuite() {
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // suite.
        std::error_code ignored;
        fs::remove_all(MediaDir(), ignored);
    }
    static fs::path Clip() { return MediaDir() / "testsrc.mp4"; }
    static fs::path Red() { return MediaDir() / "red.mp4"; }
    static fs::path WithSound() { return MediaDir() / "sound.mp4"; }

    void SetUp() override { _events.Attach(_player); }

    // Frames until Ended, or -1 when it did not come within the limit.
    int FramesUntilEnded(int limit) {
        // Compares with the count at the start, so it also works for a second or later run of the
        // same player.
        const int before = _events.ended;
        for (int i = 1; i <= limit; ++i) {
            _player.Update(Frame);
            if (_events.ended > before) return i;
        }
        return -1;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _player.Update(Frame);
    }

    engine::VideoPlayer _player;
    Recorder _events;
};

TEST_F(VideoPlayerTest, PreparesThenPlaysToItsEndAtSixtyFramesASecond) {
    _player.Prepare(Clip());
    EXPECT_EQ(_events.prepared, 0) << "events come from Update only";
    _player.Update(Frame);
    ASSERT_EQ(_events.prepared, 1);
    ASSERT_TRUE(_player.IsPrepared());
    EXPECT_EQ(_player.Width(), 64);
    EXPECT_EQ(_player.Height(), 48);
    EXPECT_EQ(_player.Pitch(), 64 * 4);
    ASSERT_NE(_player.FramePixels(), nullptr) << "the first frame is ready when prepared";
    // Half a second at 25 pictures a second is 12.5 pictures, so the real length is a whole number
    // of them, such as 0.48 or 0.52. The tolerance is a little more than one picture of 0.04 s.
    EXPECT_NEAR(_player.Length(), 0.5, 0.045);
    EXPECT_DOUBLE_EQ(_player.Position(), 0.0) << "not advanced before Play";

    const auto firstVersion = _player.FrameVersion();
    _player.Play();
    const int frames = FramesUntilEnded(120);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(frames * Frame, _player.Length(), 2 * Frame);
    EXPECT_GE(_player.FrameVersion() - firstVersion, 10u) << "about 12 pictures at 25 per second";
    EXPECT_FALSE(_player.IsPlaying());
    EXPECT_DOUBLE_EQ(_player.Position(), _player.Length());

    // Half a second more after the end must not raise any event a second time.
    Frames(30);
    EXPECT_EQ(_events.ended, 1);
    EXPECT_EQ(_events.prepared, 1);
    EXPECT_TRUE(_events.errors.empty());
}

TEST_F(VideoPlayerTest, PositionFollowsGameTimeAndThePictureMoves) {
    _player.Prepare(Clip());
    // A step of zero delivers the prepared event and the first picture without moving the
    // position.
    _player.Update(0);
    // A copy, because the comparison below needs the first picture after the player has gone on to
    // later ones.
    const std::vector<uint8_t> first(_player.FramePixels(),
                                     _player.FramePixels() + _player.Pitch() * _player.Height());
    _player.Play();
    Frames(15);
    EXPECT_NEAR(_player.Position(), 0.25, 1e-9);
    EXPECT_TRUE(_player.IsPlaying());
    EXPECT_FALSE(std::equal(first.begin(), first.end(), _player.FramePixels()));

    _player.Update(0.0);
    EXPECT_NEAR(_player.Position(), 0.25, 1e-9) << "no time, no progress";
}

TEST_F(VideoPlayerTest, PixelsAreRgbaBytes) {
    _player.Prepare(Red());
    _player.Update(0);
    ASSERT_NE(_player.FramePixels(), nullptr);
    // Rows are Pitch bytes apart and pixels 4 bytes: for 32x24 this is row 12, column 16. The
    // colour tolerance allows for the lossy codec and the YUV conversion; alpha has no such loss
    // and must be exact.
    const uint8_t* centre =
        _player.FramePixels() + (_player.Height() / 2) * _player.Pitch() + (_player.Width() / 2) * 4;
    EXPECT_NEAR(centre[0], 255, 12);
    EXPECT_NEAR(centre[1], 0, 12);
    EXPECT_NEAR(centre[2], 0, 12);
    EXPECT_EQ(centre[3], 255);
}

TEST_F(VideoPlayerTest, LoopingRestartsAndRaisesEndedAtEachEnd) {
    _player.SetLooping(true);
    _player.Prepare(Clip());
    // Play comes before any Update here, so it must also take effect ahead of the prepared event.
    _player.Play();
    const int firstEnd = FramesUntilEnded(120);
    ASSERT_GT(firstEnd, 0);
    EXPECT_TRUE(_player.IsPlaying());
    EXPECT_LT(_player.Position(), 2 * Frame) << "back at the start";

    Frames(15);
    EXPECT_NEAR(_player.Position(), 0.25, 2 * Frame);
    const auto version = _player.FrameVersion();
    const int secondEnd = FramesUntilEnded(120);
    // The 15 frames already run belong to the second round: if the first took 31 frames, about 16
    // should remain.
    EXPECT_NEAR(secondEnd + 15, firstEnd, 2) << "the second round lasts as long as the first";
    EXPECT_GT(_player.FrameVersion(), version);
    EXPECT_EQ(_events.ended, 2);
}

TEST_F(VideoPlayerTest, StopGoesBackToTheStartAndPlayAfterTheEndReplays) {
    _player.Prepare(Clip());
    _player.Play();
    Frames(15);
    _player.Stop();
    EXPECT_FALSE(_player.IsPlaying());
    EXPECT_DOUBLE_EQ(_player.Position(), 0.0);
    // Time that passes while stopped must not move the position.
    Frames(5);
    EXPECT_DOUBLE_EQ(_player.Position(), 0.0);

    _player.Play();
    const int fullRun = FramesUntilEnded(120);
    EXPECT_NEAR(fullRun * Frame, _player.Length(), 2 * Frame)
        << "a whole run after Stop, not the rest of one";

    // No Stop before this Play: from the end it has to start again by itself, and a second ended
    // event must follow.
    _player.Play();
    EXPECT_TRUE(_player.IsPlaying());
    EXPECT_NEAR(FramesUntilEnded(120), fullRun, 1);
    EXPECT_EQ(_events.ended, 2);
}

TEST_F(VideoPlayerTest, LongHitchDoesNotDecodeTheWholeClipInOneUpdate) {
    _player.Prepare(Clip());
    _player.Play();
    // A step far longer than the clip. The position must not pass the length, and the loop below
    // shows that the end still takes at least one more Update, but fewer than ten in all.
    _player.Update(100.0);
    EXPECT_LE(_player.Position(), _player.Length());
    int updates = 1;
    while (_events.ended == 0 && updates < 10) {
        _player.Update(100.0);
        ++updates;
    }
    EXPECT_EQ(_events.ended, 1);
    EXPECT_GT(updates, 1) << "13 frames are more than one Update decodes";
}

TEST_F(VideoPlayerTest, FileThatCannotBeReadRaisesErrorOnTheNextUpdate) {
    const auto dir = MediaDir();
    std::ofstream(dir / "empty.mp4").close();
    std::ofstream(dir / "noise.mp4", std::ios::binary) << std::string(4096, '\x5a') << "garbage";
    {
        std::ifstream in(Clip(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Keeps the first 60 percent of a good clip. ffmpeg by default writes an MP4's index at
        // the end of the file, so the cut removes what is needed to find the pictures.
        std::ofstream(dir / "truncated.mp4", std::ios::binary) << bytes.substr(0, bytes.size() * 6 / 10);
    }
    // A valid sound file with no picture in it, to show that readable media is not enough.
    ASSERT_EQ(
        std::system(("sox -n -r 8000 -c 1 '" + (dir / "tone.wav").string() + "' synth 0.2 sine 300").c_str()),
        0);

    for (const char* name : {"missing.mp4", "empty.mp4", "noise.mp4", "truncated.mp4", "tone.wav"}) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        engine::VideoPlayer player;
        Recorder events;
        events.Attach(player);
        player.Prepare(dir / name);
        EXPECT_TRUE(events.errors.empty()) << "not from inside Prepare";
        player.Update(Frame);
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_FALSE(events.errors[0].empty());
        EXPECT_FALSE(player.IsPrepared());
        EXPECT_EQ(player.Length(), 0.0);
        EXPECT_EQ(player.FramePixels(), nullptr);

        // Playing after the failure must neither start anything nor report the same error again.
        player.Play();
        for (int i = 0; i < 5; ++i)
            player.Update(Frame);
        EXPECT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.prepared, 0);
        EXPECT_EQ(events.ended, 0);
        EXPECT_FALSE(player.IsPlaying());
    }
}

TEST_F(VideoPlayerTest, PreparingAgainReplacesAFailedFile) {
    _player.Prepare(MediaDir() / "missing.mp4");
    _player.Prepare(Clip());
    _player.Update(0);
    EXPECT_TRUE(_events.errors.empty()) << "the failure of the replaced file is not raised";
    EXPECT_EQ(_events.prepared, 1);
}

TEST_F(VideoPlayerTest, SoundStreamsThroughTheMixerUnlessMuted) {
    // Declared before the players that are given its address, so it is destroyed after them.
    engine::AudioSystem audio;
    ASSERT_TRUE(audio.IsOpen());
    audio.SetListenerVolume(0); // the video's sound is not the game's and ignores it

    engine::VideoPlayer player(&audio);
    Recorder events;
    events.Attach(player);
    player.Prepare(WithSound());
    player.Play();
    ASSERT_TRUE(player.Sound().IsValid());
    EXPECT_TRUE(player.Sound().IsStarted());
    // The device plays in real time whatever Update is told, so this sleeps between steps, at most
    // 20 * 17 ms = 340 ms, and leaves as soon as some sound has been played.
    for (int i = 0; i < 20 && player.Sound().PlayedBytes() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(17));
        player.Update(Frame);
    }
    EXPECT_GT(player.Sound().PlayedBytes(), 0u) << "the device takes the decoded sound in real time";

    // Muting gives up the sound stream at once, and unmuting brings back a started one, both
    // without an Update in between.
    player.SetMuted(true);
    EXPECT_FALSE(player.Sound().IsValid());
    player.Update(Frame);
    EXPECT_TRUE(player.IsPlaying()) << "the picture goes on without sound";
    player.SetMuted(false);
    EXPECT_TRUE(player.Sound().IsStarted());

    // Muted before Prepare, so playing must not open a sound stream at all, even for a clip that
    // has one.
    engine::VideoPlayer muted(&audio);
    muted.SetMuted(true);
    muted.Prepare(WithSound());
    muted.Play();
    EXPECT_FALSE(muted.Sound().IsValid());
    EXPECT_TRUE(events.errors.empty());
}

} // namespace
