/*
 * Tests playback through AudioSystem: loading clips, routing players to mixer groups, fading,
 * retiring finished sounds and owning the device. A player's volume, its group's gain and the
 * listener volume are multiplied, and the result is read back from SDL_mixer's channel. Time runs
 * on two clocks, the device's real time and the time passed to Update, and a player's state
 * changes in Update even when the mixer has already finished. The fixture writes a small tone file
 * for each test and removes it afterwards.
 */
#include "engine/audio/AudioSystem.h"
#include "support/LogCapture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::MixerConfig;

// Writes the low byte first, as WAV requires, whatever the byte order of the host: 22050 is 0x5622
// and goes out as 22 56 00 00.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// 16-bit mono PCM with a quiet tone, enough for the mixer to play.
void WriteWav(const fs::path& path, int rate, double seconds) {
    // Rounds to the nearest whole frame, so a file's length can differ from the request by a
    // fraction of a frame; the length checks allow for it with a tolerance.
    const auto frames = static_cast<uint32_t>(std::lround(rate * seconds));
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data chunk header make 36, plus two bytes per mono frame.
    PutLe(out, 36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2); // PCM
    PutLe(out, 1, 2); // mono
    PutLe(out, static_cast<uint32_t>(rate), 4);
    // Bytes per second: one channel of two-byte samples. It has to agree with the frame size and
    // bit depth written next.
    PutLe(out, static_cast<uint32_t>(rate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        PutLe(out, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))), 2);
}

MixerConfig StandardMixer() {
    // All groups start at 0 dB, a gain of 1, so volumes in the tests depend on the player and the
    // listener until a parameter is changed.
    return *engine::MixerConfig::FromJson(nlohmann::json::parse(R"({"groups":[
        {"name":"Sfx","parameter":"SfxVolume","volumeDb":0},
        {"name":"Music","parameter":"MusicVolume","volumeDb":0},
        {"name":"Voice","parameter":"VoiceVolume","volumeDb":0}]})"));
}

int ChannelVolume(const engine::AudioPlayer& player) {
    // Passing -1 makes Mix_Volume report the current volume without changing it.
    return Mix_Volume(player.Channel(), -1);
}

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_audio.IsOpen());
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, each other's files.
        _dir = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        WriteWav(_dir / "tone.wav", 22050, 0.75);
        _clip = _audio.LoadClip(_dir / "tone.wav");
        ASSERT_TRUE(_clip.IsLoaded());
        _audio.SetMixer(StandardMixer());
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw for file system errors, so a failed cleanup
        // cannot fail a test that passed.
        fs::remove_all(_dir, ignored);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _audio.Update(1.0 / 60.0);
    }

    // Declared before _clip because members are destroyed in reverse order: the clip is released
    // while the system still exists.
    engine::AudioSystem _audio;
    fs::path _dir;
    engine::AudioClip _clip;
};

TEST(Decibels, MapToClampedGain) {
    // Gain is 10^(dB/20), so -20 gives 0.1 and -6.0206 gives 0.5. Values above 0 dB are held at 1,
    // while -80 and below, as well as NaN, give silence.
    struct Case {
        float db;
        float gain;
    } cases[] = {{0, 1},   {6, 1},    {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79.9f, 1.0116e-4f},
                 {-80, 0}, {-200, 0}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(engine::DecibelsToGain(c.db), c.gain, 1e-5f) << c.db;
}

TEST(MixerConfigJson, ReadsGroupsAndSkipsBadEntries) {
    // Has to exist before the parse, or the warning about the nameless entry would not be
    // captured.
    testsupport::LogCapture log;
    auto config = MixerConfig::FromJson(nlohmann::json::parse(R"({"groups":[
        {"name":"Sfx","parameter":"SfxVolume","volumeDb":-12.5},
        {"parameter":"Orphan"},
        {"name":"Voice"}]})"));
    ASSERT_TRUE(config);
    // The entry without a name is dropped. The one with just a name is kept, with an empty
    // parameter and 0 dB as defaults.
    ASSERT_EQ(config->groups.size(), 2u);
    EXPECT_EQ(config->groups[0].name, "Sfx");
    EXPECT_EQ(config->groups[0].parameter, "SfxVolume");
    EXPECT_FLOAT_EQ(config->groups[0].volumeDb, -12.5f);
    EXPECT_EQ(config->groups[1].parameter, "");
    EXPECT_FLOAT_EQ(config->groups[1].volumeDb, 0.0f);
    EXPECT_TRUE(log.Contains("without a name"));

    // A root that is not an object, or groups that are not an array, rejects the whole
    // configuration instead of skipping entries.
    EXPECT_FALSE(MixerConfig::FromJson(nlohmann::json::parse(R"([1,2])")));
    EXPECT_FALSE(MixerConfig::FromJson(nlohmann::json::parse(R"({"groups":{}})")));
}

TEST_F(AudioSystemTest, GroupParameterSilencesItsPlayersAndRestoresThem) {
    auto sfx = _audio.CreatePlayer("Sfx");
    auto music = _audio.CreatePlayer("Music");
    sfx.Play(_clip, 1.0f, true);
    music.Play(_clip, 1.0f, true);

    ASSERT_TRUE(_audio.SetFloat("SfxVolume", -80));
    EXPECT_EQ(ChannelVolume(sfx), 0);
    EXPECT_EQ(ChannelVolume(music), MIX_MAX_VOLUME);
    EXPECT_TRUE(sfx.IsPlaying()) << "silenced, not stopped";

    ASSERT_TRUE(_audio.SetFloat("SfxVolume", 0));
    EXPECT_EQ(ChannelVolume(sfx), MIX_MAX_VOLUME);

    // A new sound in an off group starts silent.
    _audio.SetFloat("MusicVolume", -80);
    auto late = _audio.CreatePlayer("Music");
    late.Play(_clip, 1.0f, true);
    EXPECT_EQ(ChannelVolume(late), 0);
}

TEST_F(AudioSystemTest, EffectiveVolumeIsPlayerTimesGroupTimesListener) {
    auto voice = _audio.CreatePlayer("Voice");
    voice.Play(_clip, 0.5f, true);
    // 0.5 of 128 is 64. The group at -6.0206 dB halves it to 32, the listener at 0.5 halves it
    // again to 16, and raising the player to 1 doubles it back to 32.
    EXPECT_EQ(ChannelVolume(voice), 64);

    _audio.SetFloat("VoiceVolume", -6.0206f);
    EXPECT_EQ(ChannelVolume(voice), 32);
    _audio.SetListenerVolume(0.5f);
    EXPECT_EQ(ChannelVolume(voice), 16);
    voice.SetVolume(1.0f);
    EXPECT_EQ(ChannelVolume(voice), 32);
    _audio.SetListenerVolume(0.0f);
    EXPECT_EQ(ChannelVolume(voice), 0);
    // Clamped to 1, which also restores full listener volume for the group checks that follow.
    _audio.SetListenerVolume(7.0f);
    EXPECT_FLOAT_EQ(_audio.ListenerVolume(), 1.0f);

    // Reassigning the group takes the new group's gain; an unknown group has none.
    voice.SetGroup("Sfx");
    EXPECT_EQ(ChannelVolume(voice), MIX_MAX_VOLUME);
    voice.SetGroup("Ambience");
    EXPECT_EQ(ChannelVolume(voice), MIX_MAX_VOLUME);
}

TEST_F(AudioSystemTest, ParametersAreClampedAndUnknownOnesRefused) {
    // Starts at 1, outside the -80 to 0 range that parameters are clamped to, so a successful read
    // could not produce it by chance.
    float db = 1;
    EXPECT_FALSE(_audio.SetFloat("NoSuchVolume", 0));
    EXPECT_FALSE(_audio.GetFloat("NoSuchVolume", db));
    EXPECT_FLOAT_EQ(db, 1.0f) << "left alone when the parameter is unknown";
    ASSERT_TRUE(_audio.SetFloat("MusicVolume", -300));
    ASSERT_TRUE(_audio.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -80.0f);
    ASSERT_TRUE(_audio.SetFloat("MusicVolume", 12));
    ASSERT_TRUE(_audio.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
}

TEST_F(AudioSystemTest, PlayersBeyondTheInitialChannelsGetChannelsOfTheirOwn) {
    const int initial = _audio.ChannelCount();
    ASSERT_GT(initial, 0);
    std::vector<engine::AudioPlayer> players;
    for (int i = 0; i < initial + 5; ++i) {
        players.push_back(_audio.CreatePlayer("Sfx"));
        players.back().Play(_clip, 1.0f, true);
    }
    EXPECT_GE(_audio.ChannelCount(), initial + 5);
    std::set<int> channels;
    for (const auto& p : players) {
        channels.insert(p.Channel());
        EXPECT_TRUE(p.IsPlaying());
        // Asks the mixer as well as the player: a player that lost its channel to another could
        // still believe it is playing.
        EXPECT_NE(Mix_Playing(p.Channel()), 0) << "channel " << p.Channel() << " was taken from its player";
    }
    EXPECT_EQ(channels.size(), players.size());

    // A dead player's channel goes to the next one asked for.
    const int freed = players[3].Channel();
    // Erasing shifts the later handles down one slot, so the channel number had to be read
    // beforehand; index 3 now names a different player.
    players.erase(players.begin() + 3);
    EXPECT_EQ(Mix_Playing(freed), 0);
    EXPECT_EQ(_audio.CreatePlayer().Channel(), freed);
}

TEST_F(AudioSystemTest, FadeOutLowersOverGameTimeThenFreesThePlayer) {
    auto player = _audio.CreatePlayer("Music");
    player.Play(_clip, 1.0f, true);
    player.FadeOut(0.5);
    // 15 frames are 0.25 s, half of the 0.5 s fade, so a linear fade stands at about 0.5.
    Frames(15);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsFading());
    EXPECT_NEAR(player.EffectiveVolume(), 0.5f, 0.02f);

    // A group switched off mid-fade is silent at once.
    _audio.SetFloat("MusicVolume", -80);
    EXPECT_EQ(ChannelVolume(player), 0);
    _audio.SetFloat("MusicVolume", 0);

    // Brings the total to 31 frames, about 0.517 s. The extra frame avoids relying on thirty
    // additions of 1/60 summing to exactly 0.5.
    Frames(16);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsFading());
    EXPECT_EQ(Mix_Playing(player.Channel()), 0);
    // Once the fade has ended the player no longer holds a clip, so its length reads as zero.
    EXPECT_EQ(player.ClipLength(), 0.0);

    player.Play(_clip);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(ChannelVolume(player), MIX_MAX_VOLUME) << "a new sound starts without the old fade";
}

TEST_F(AudioSystemTest, SoundEndingByItselfIsRetiredByUpdate) {
    WriteWav(_dir / "blip.wav", 22050, 0.05);
    auto blip = _audio.LoadClip(_dir / "blip.wav");
    auto player = _audio.CreatePlayer("Sfx");
    player.Play(blip);
    EXPECT_NEAR(player.ClipLength(), 0.05, 0.001);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits on the mixer alone and leaves Update uncalled, so the gap between the sound ending and
    // the player noticing can be observed.
    while (Mix_Playing(player.Channel()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(Mix_Playing(player.Channel()), 0) << "the dummy driver plays in real time";
    EXPECT_TRUE(player.IsPlaying()) << "only Update retires it, so it cannot change mid-frame";
    _audio.Update(0);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioSystemTest, OnTheGameClockAClipEndsWhenItsLengthOfUpdateTimeHasPassed) {
    // The clip is a long one, so the device (playing in real time) cannot end it first.
    const double length = _clip.Length();
    ASSERT_GT(length, 0.5);
    _audio.SetGameClockPlayback(true);
    auto once = _audio.CreatePlayer("Voice");
    auto looped = _audio.CreatePlayer("Music");
    once.Play(_clip, 1.0f, false);
    looped.Play(_clip, 1.0f, true);
    // Stops 0.1 s short of the end; the next 0.2 s step passes it by 0.1 s, well clear of
    // rounding.
    _audio.Update(length - 0.1);
    EXPECT_TRUE(once.IsPlaying());
    _audio.Update(0.2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying()); // a loop never ends by itself
    // Played again, it counts from its new start.
    once.Play(_clip, 1.0f, false);
    // If the time from the first play were carried over, the clip would already be past its end;
    // counted from zero it is halfway.
    _audio.Update(length / 2);
    EXPECT_TRUE(once.IsPlaying());
}

TEST_F(AudioSystemTest, ReplayingBeforeUpdateIsNotMistakenForTheEnd) {
    auto player = _audio.CreatePlayer("Sfx");
    player.Play(_clip, 1.0f, true);
    player.Play(_clip, 1.0f, true); // the mixer reports the first sound finished
    // Update must tell the finish notice of the replaced sound from the end of the one now
    // playing, or it would retire a live player.
    _audio.Update(0);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NE(Mix_Playing(player.Channel()), 0);
}

TEST_F(AudioSystemTest, ClipLengthOfGeneratedFiles) {
    EXPECT_NEAR(_clip.Length(), 0.75, 0.002);

    const auto ogg = _dir / "tone.ogg";
    const std::string command = "sox -n -r 44100 -c 1 '" + ogg.string() + "' synth 1.25 sine 440 2>/dev/null";
    // The OGG half depends on an external tool, so a failing command skips the rest; the WAV check
    // above has already run.
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "sox cannot write OGG here";
    auto clip = _audio.LoadClip(ogg);
    ASSERT_TRUE(clip.IsLoaded());
    EXPECT_NEAR(clip.Length(), 1.25, 0.01);
}

TEST_F(AudioSystemTest, MissingOrBrokenFileGivesAnEmptyClip) {
    testsupport::LogCapture log;
    EXPECT_FALSE(_audio.LoadClip(_dir / "absent.wav"));
    std::ofstream(_dir / "junk.wav") << "not a sound at all";
    EXPECT_FALSE(_audio.LoadClip(_dir / "junk.wav"));
    EXPECT_TRUE(log.Contains("absent.wav"));

    auto player = _audio.CreatePlayer();
    // Playing an empty clip is allowed and leaves the player idle.
    player.Play(engine::AudioClip{});
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioSystemTest, ReleasedClipPlaysOnUntilItsPlayerStops) {
    // Both handles have to be released below; if either stayed loaded it could keep the samples
    // alive, and the test would not show that the player holds them.
    auto copy = _clip;
    auto player = _audio.CreatePlayer();
    player.Play(copy, 1.0f, true);
    copy.Release();
    _clip.Release();
    EXPECT_FALSE(copy.IsLoaded());
    Frames(3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NE(Mix_Playing(player.Channel()), 0);
    player.Stop(); // frees the samples; ASan would see a use after free if the mixer still had them
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioDevice, FallsBackToTheDummyDriverAndHoldsTheDeviceAlone) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied at once because setenv may invalidate the pointer getenv returned. Afterwards the
    // pointer is tested for null but not read.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::LogCapture log;
    // Declared outside the block so that the handle outlives the system that made it.
    engine::AudioPlayer survivor;
    {
        engine::AudioSystem audio;
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_TRUE(log.Contains("dummy audio driver"));
        EXPECT_GT(audio.Format().frequency, 0);

        // The first system still holds the device, so this one stays closed and hands out invalid
        // players.
        engine::AudioSystem second;
        EXPECT_FALSE(second.IsOpen());
        EXPECT_FALSE(second.CreatePlayer().IsValid());

        survivor = audio.CreatePlayer("Sfx");
        EXPECT_TRUE(survivor.IsValid());
    }
    // An unset variable is unset again, not set to an empty string. This happens before the last
    // system opens, so that one sees the original environment.
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    // The handle outlived its system: it does nothing.
    EXPECT_FALSE(survivor.IsValid());
    survivor.Play(engine::AudioClip{});
    survivor.FadeOut(1);
    EXPECT_FALSE(survivor.IsPlaying());

    engine::AudioSystem reopened;
    EXPECT_TRUE(reopened.IsOpen()) << "the device is free again once its owner is gone";
}

} // namespace
