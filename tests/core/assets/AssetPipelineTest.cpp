/*
 * Runs the build's picture, voice and figure steps as shell commands and checks both what they
 * print and the files they leave. Pictures and clips are loaded with the game's own texture cache
 * and audio system, so a file passes only if the game can use it. Most runs write into temporary
 * folders. Several tests run a step twice to show that finished work is not repeated, and others
 * take away the network, a voice or a text to see how the step carries on.
 */
#include "AssetRig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/TextureCache.h"
#include "support/TempFolder.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <vector>
#include "BuildPaths.h"

using namespace assettest;
using storagetest::TempFolder;

namespace {

// The start of a shell command, to which each test adds its options. Paths go through Quoted so
// that a space in a folder name doesn't split them.
std::string PictureStep() {
    return "python3 " + Quoted(SourceRoot() / "assets/pictures/make-pictures.py");
}
std::string VoiceStep() {
    return "python3 " + Quoted(SourceRoot() / "assets/voices/make-voices.py");
}
// The build's own copy of the art package, fetched once for every test run of this build folder.
fs::path PackageDir() {
    return fs::path(GAME_TEST_BINARY_DIR) / "art-package";
}

// The ASSERT lines leave only this helper, not the calling test, so one bad picture doesn't stop
// the others from being checked.
void ExpectLoadablePicture(const fs::path& file) {
    SCOPED_TRACE(file.string());
    ASSERT_TRUE(fs::is_regular_file(file));
    engine::TextureCache textures(nullptr);
    // 128 is the size limit asked for, and the last check holds the longer side to it. The lower
    // bound of 16 catches a picture that decodes to next to nothing.
    const auto entry = textures.Get(file.string(), 128);
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->failed);
    EXPECT_GT(entry->width, 16);
    EXPECT_GT(entry->height, 16);
    EXPECT_LE(std::max(entry->width, entry->height), 128);
}

// The decoded samples of a clip as shares of full scale, channels interleaved.
std::vector<double> Samples(const engine::AudioClip& clip, const engine::AudioFormat& format) {
    // The clip must be loaded, as its chunk is used directly. The chunk holds samples in the
    // format the audio device was opened with, which is why the format is passed along.
    const Mix_Chunk& chunk = *clip.Chunk();
    std::vector<double> out;
    if (format.sample == engine::AudioSampleFormat::S16) {
        const auto* samples = reinterpret_cast<const int16_t*>(chunk.abuf);
        // alen counts bytes, so it is divided by the sample size. Dividing by 32768 maps the
        // lowest value, -32768, to exactly -1.
        for (size_t i = 0; i < chunk.alen / sizeof(int16_t); ++i)
            out.push_back(samples[i] / 32768.0);
    } else if (format.sample == engine::AudioSampleFormat::F32) {
        const auto* samples = reinterpret_cast<const float*>(chunk.abuf);
        for (size_t i = 0; i < chunk.alen / sizeof(float); ++i)
            out.push_back(samples[i]);
    } else {
        // Whatever is neither S16 nor F32 is read as signed 32-bit samples, with 2^31 as full
        // scale. A new sample format needs its own branch above.
        const auto* samples = reinterpret_cast<const int32_t*>(chunk.abuf);
        for (size_t i = 0; i < chunk.alen / sizeof(int32_t); ++i)
            out.push_back(samples[i] / 2147483648.0);
    }
    return out;
}

// Peak and rms are shares of full scale, where 1 is the loudest possible sample.
struct Levels {
    double peak = 0, rms = 0;
    double lead = 0, tail = 0; // seconds of near silence before the first and after the last sound
};

// Goes over all samples once for peak and loudness, then searches from each end for the first
// audible one. A clip with nothing audible gets its whole length as both lead and tail, so it
// fails the limits on silence.
Levels Measure(const engine::AudioClip& clip, const engine::AudioFormat& format) {
    const std::vector<double> s = Samples(clip, format);
    Levels l;
    double sum = 0;
    for (double v : s) {
        l.peak = std::max(l.peak, std::abs(v));
        sum += v * v;
    }
    // An empty clip would otherwise divide by zero.
    l.rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    constexpr double Audible = 0.006; // about -44 dBFS, near where the voice step trims
    const auto first = std::find_if(s.begin(), s.end(), [](double v) { return std::abs(v) > Audible; });
    const auto last = std::find_if(s.rbegin(), s.rend(), [](double v) { return std::abs(v) > Audible; });
    // Channels are interleaved, so a second holds frequency times channels samples. At 44100 Hz in
    // stereo that is 88200, and 8820 silent samples make 0.1 s.
    const double perSecond = static_cast<double>(format.frequency) * std::max(1, format.channels);
    l.lead = static_cast<double>(first - s.begin()) / perSecond;
    // Both iterators run backwards, so the difference counts samples from the end of the clip.
    l.tail = static_cast<double>(last - s.rbegin()) / perSecond;
    return l;
}

TEST(AssetPipeline, TwoItemPicturesAndOurDrawingsLoadWithTheLicenceBesideThem) {
    TempFolder out;
    const std::string command = PictureStep() + " --only Lion,TwoApples --out " + Quoted(out.Path()) +
                                " --package-dir " + Quoted(PackageDir());
    const RunResult first = RunCommand(command);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The step exits with 0 even when the download fails, so only its output tells that case
    // apart. Being offline skips the test instead of failing it.
    if (first.output.find("could not fetch") != std::string::npos)
        GTEST_SKIP() << "the art package could not be fetched here: " << first.output;

    const fs::path items = out / "Gameplay/Items";
    ExpectLoadablePicture(items / "Lion.svg");
    ExpectLoadablePicture(items / "TwoApples.svg");
    // Two copies of one apple, side by side.
    const std::string two = ReadText(items / "TwoApples.svg");
    // Each group is first put on a line of its own, because CountLines counts lines and the file
    // may hold several groups on one.
    EXPECT_EQ(CountLines(std::regex_replace(two, std::regex("<g "), "\n<g "), "<g transform="), 2);
    EXPECT_FALSE(fs::exists(items / "Tiger.svg")) << "only the items asked for";

    // These come out although --only names just two items, since that option limits the items and
    // not the drawings.
    for (const char* drawing :
         {"Backgrounds/Menu.svg", "Backgrounds/Level_Animals.svg", "Backgrounds/Level_Transport.svg",
          "Characters/Murrel/Idle.svg", "Characters/Murrel/Happy.svg", "Characters/Murrel/Wrong.svg",
          "Gameplay/UI/Bubble.svg", "Menu/Train/Engine.svg", "Menu/Train/Carriage_Shapes.svg"})
        ExpectLoadablePicture(out / drawing);

    const std::string licence = ReadText(items / "LICENSE-emoji-art.txt");
    EXPECT_NE(licence.find("MIT License"), std::string::npos);
    EXPECT_NE(licence.find("Graphics licensed under CC-BY 4.0"), std::string::npos);
    EXPECT_NE(ReadText(items / "ATTRIBUTION.txt").find("CC-BY 4.0"), std::string::npos);

    // The same command on the same folder must find everything up to date and write nothing.
    const RunResult again = RunCommand(command);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("(0 files written)"), std::string::npos) << again.output;
}

// Without the registry the build goes on: our drawings are in place, the emoji items are left to the
// game's placeholders, and one line says so.
TEST(AssetPipeline, WithoutTheRegistryThePicturesFallBackWithOneLine) {
    TempFolder out;
    // An empty package folder, so a copy fetched by an earlier run can't stand in for the
    // unreachable registry.
    TempFolder package;
    // The variable applies to this one command and points npm at a local port where no registry is
    // expected to answer.
    const RunResult run =
        RunCommand("npm_config_registry=http://127.0.0.1:9/ " + PictureStep() + " --only Lion,Red --out " +
                   Quoted(out.Path()) + " --package-dir " + Quoted(package.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "placeholders"), 1) << run.output;
    EXPECT_FALSE(fs::exists(out / "Gameplay/Items/Lion.svg"));
    // Red comes from our own drawings and needs no package, so it is made while Lion is left out.
    ExpectLoadablePicture(out / "Gameplay/Items/Red.svg");
    ExpectLoadablePicture(out / "Gameplay/UI/Bubble.svg");

    // The same fallback when npm itself can't be started: still exit code 0 and a single line.
    const RunResult noNpm = RunCommand(PictureStep() + " --only Lion --npm no-such-npm-command --out " +
                                       Quoted(out.Path()) + " --package-dir " + Quoted(package.Path()));
    ASSERT_EQ(noNpm.exitCode, 0) << noNpm.output;
    EXPECT_EQ(CountLines(noNpm.output, "placeholders"), 1) << noNpm.output;
}

// Names are matched against the known items, so one shaped like a path is turned down by name. One
// bad name fails the run with code 2, even beside a good one.
TEST(AssetPipeline, UnknownItemsAreRefused) {
    TempFolder out;
    const RunResult run = RunCommand(PictureStep() + " --only Lion,../../etc --out " + Quoted(out.Path()) +
                                     " --package-dir " + Quoted(PackageDir()));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("unknown items: ../../etc"), std::string::npos) << run.output;
}

TEST(AssetPipeline, TwoItemNamesAreSpokenIntoPlayableClipsInTwoLanguages) {
    TempFolder out;
    const std::string command = VoiceStep() +
                                " --strict --only v_Items.Lion,v_Items.TwoApples --languages en,ru" +
                                " --resources " + Quoted(Resources()) + " --out " + Quoted(out.Path());
    const RunResult first = RunCommand(command);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Two names in two languages make four clips.
    EXPECT_NE(first.output.find("4 spoken, 0 unchanged"), std::string::npos) << first.output;

    engine::AudioSystem audio;
    ASSERT_TRUE(audio.IsOpen());
    for (const char* code : {"en", "ru"})
        for (const char* name : {"Lion", "TwoApples"}) {
            // The sound id becomes a path: v_Items.Lion in English is
            // Sounds/Voices/en/Items/Lion.ogg.
            const fs::path file = out / "Sounds/Voices" / code / "Items" / (std::string(name) + ".ogg");
            SCOPED_TRACE(file.string());
            const engine::AudioClip clip = audio.LoadClip(file);
            ASSERT_TRUE(clip.IsLoaded());
            // A word or two, said slowly: well under a few seconds, never a click.
            EXPECT_GT(clip.Length(), 0.25);
            EXPECT_LT(clip.Length(), 4.0);
            // The loudness check allows 1 dB either way, which is an rms between about 0.089 and
            // 0.112.
            const Levels l = Measure(clip, audio.Format());
            // It starts when the child taps and ends with the word: only a short pad around the sound.
            EXPECT_LT(l.lead, 0.1);
            EXPECT_LT(l.tail, 0.12);
            // Every clip in every language is equally loud (-20 dBFS RMS, 0.1), its peaks under the ceiling.
            EXPECT_NEAR(20 * std::log10(l.rms), -20.0, 1.0);
            EXPECT_LT(l.peak, 0.9);
            // An rms near 0.1 with hardly higher peaks would be a steady hum, while speech rises
            // well above its average.
            EXPECT_GT(l.peak, 0.2) << "too quiet";
        }

    const RunResult again = RunCommand(command);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("0 spoken, 4 unchanged"), std::string::npos) << again.output;
}

// A small catalogue of our own: what is spoken again, what a language without a voice does, and what
// happens to texts and paths that try to be more than text.
class VoiceStepFixture : public ::testing::Test {
protected:
    // Two voice lines and one click sound in one language, so a full run speaks two clips and
    // leaves ui_click alone. The catalogue paths say ru, but each clip lands in the folder of the
    // language being spoken.
    void SetUp() override {
        Catalogue(R"([{"SoundId": "v_A", "ClipResourcesPath": "Sounds/Voices/ru/A"},
                      {"SoundId": "v_B", "ClipResourcesPath": "Sounds/Voices/ru/B"},
                      {"SoundId": "ui_click", "ClipResourcesPath": "Sounds/Sfx/ui_click"}])");
        _resources.Write("Localization/Settings/LanguagesSettings.json", R"({"SupportedLanguages": ["en"]})");
        Texts("en", R"({"v_A": "Hello", "v_B": "Good morning"})");
    }
    void Catalogue(std::string_view json) { _resources.Write("Sounds/SoundsConfig.json", json); }
    // values is put in as a ready JSON object, so the caller brings the braces and any escaping.
    void Texts(const std::string& code, std::string_view values) {
        _resources.Write("Localization/VoiceText/" + code + ".json",
                         R"({"LanguageCode": ")" + code + R"(", "TextValues": )" + std::string(values) + "}");
    }
    // Runs strictly, so a missing text fails the run. extra is added unquoted and may therefore
    // hold several options.
    RunResult Speak(const std::string& extra = "") {
        return RunCommand(VoiceStep() + " --strict --resources " + Quoted(_resources.Path()) + " --out " +
                          Quoted(_out.Path()) + " " + extra);
    }
    fs::path Clip(const std::string& code, const std::string& name) const {
        return _out / "Sounds/Voices" / code / (name + ".ogg");
    }

    // The test framework builds a new fixture for each test, so neither folder carries anything
    // over.
    TempFolder _resources;
    TempFolder _out;
};

TEST_F(VoiceStepFixture, OnlyChangedTextsAreSpokenAgain) {
    RunResult run = Speak();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("2 spoken, 0 unchanged"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::is_regular_file(Clip("en", "A")));
    // Kept to show later that the clip was left alone and not just written again with the same
    // sound.
    const auto untouched = fs::last_write_time(Clip("en", "A"));

    // Only v_B changes, so one clip is spoken and the other counts as unchanged.
    Texts("en", R"({"v_A": "Hello", "v_B": "Good evening"})");
    run = Speak();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("1 spoken, 1 unchanged"), std::string::npos) << run.output;
    EXPECT_EQ(fs::last_write_time(Clip("en", "A")), untouched);

    // A clip deleted by hand is made again even though its text is the same.
    fs::remove(Clip("en", "B"));
    run = Speak();
    EXPECT_NE(run.output.find("1 spoken, 1 unchanged"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_regular_file(Clip("en", "B")));
}

// A language that can't be spoken is not an error even in a strict run: exit code 0, one line
// about it, and no empty folder left behind. English is spoken as usual.
TEST_F(VoiceStepFixture, ALanguageWithoutAVoiceStaysSilentWithOneLine) {
    _resources.Write("Localization/Settings/LanguagesSettings.json",
                     R"({"SupportedLanguages": ["en", "xx"]})");
    Texts("xx", R"({"v_A": "Hello", "v_B": "Good morning"})");
    const RunResult run = Speak();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CountLines(run.output, "no espeak-ng voice for xx"), 1) << run.output;
    EXPECT_FALSE(fs::exists(_out / "Sounds/Voices/xx"));
    EXPECT_TRUE(fs::is_regular_file(Clip("en", "B")));
}

TEST_F(VoiceStepFixture, AMissingTextIsNamedAndFailsOnlyAStrictRun) {
    Texts("en", R"({"v_A": "Hello"})");
    RunResult run = Speak();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("en has no text for v_B"), std::string::npos) << run.output;
    // The missing phrase doesn't stop the others from being made, although the run ends with code
    // 1.
    EXPECT_TRUE(fs::is_regular_file(Clip("en", "A")));

    // Written out in full because Speak adds --strict, the very option this run has to go without.
    run = RunCommand(VoiceStep() + " --resources " + Quoted(_resources.Path()) + " --out " +
                     Quoted(_out.Path()));
    EXPECT_EQ(run.exitCode, 0) << "a build for play goes on without the phrase: " << run.output;
}

TEST_F(VoiceStepFixture, TextsAreSpokenAsTextAndPathsStayInsideTheAssetsFolder) {
    // If a shell ever ran the spoken text, this file would appear.
    const fs::path marker = _out / "marker";
    // The pieces join into $(touch <marker>), with the marker's path in the middle. One text
    // starts like a long option and the other like the short -w, so either would change the speech
    // program's behaviour if passed as an argument of its own.
    Texts("en", R"({"v_A": "--version $(touch )" + marker.string() + R"() `touch x`", "v_B": "-w /tmp/x"})");
    // The path of v_C goes three folders down and four up, which ends one level above the output
    // folder.
    Catalogue(R"([{"SoundId": "v_A", "ClipResourcesPath": "Sounds/Voices/ru/A"},
                  {"SoundId": "v_B", "ClipResourcesPath": "Sounds/Voices/ru/B"},
                  {"SoundId": "v_C", "ClipResourcesPath": "Sounds/Voices/ru/../../../../escaped"}])");
    const RunResult run = Speak("--only v_A,v_B");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(fs::is_regular_file(Clip("en", "A")));
    EXPECT_TRUE(fs::is_regular_file(Clip("en", "B")));
    // Reported although --only leaves v_C out, so paths are checked for the whole catalogue and
    // not just for the clips asked for.
    EXPECT_NE(run.output.find("refused the clip path of v_C"), std::string::npos) << run.output;
    // The place the refused path leads to, beside the output folder.
    EXPECT_FALSE(fs::exists(_out.Path().parent_path() / "escaped.ogg"));
}

} // namespace

// Every shipped dot-to-dot figure follows its picture's silhouette: the tracing tool's own measure (the area
// between line and silhouette, under a set share of the picture's drawn bounds) over the built pictures.
// It needs the real pictures: those of this build, or of the folder MURREL_LOOK_ASSETS names.
TEST(AssetPipeline, EveryFigureFollowsItsPicture) {
    fs::path assets = GAME_BUILD_ASSETS;
    if (const char* look = std::getenv("MURREL_LOOK_ASSETS")) assets = look;
    // Lion stands for the whole set: without it the item pictures were not built, and there is
    // nothing to measure the figures against.
    if (!fs::is_regular_file(assets / "Gameplay/Items/Lion.svg"))
        GTEST_SKIP() << "no item pictures in " << assets << ": the figures are measured on a full build";
    const RunResult run =
        RunCommand("sh " + Quoted(SourceRoot() / "assets/figures/trace-figures") + " --check " + Quoted(assets));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The number of figures is left open, so adding one needs no change here, while a single
    // failing figure breaks the match.
    EXPECT_NE(run.output.find(" figures checked, 0 fail"), std::string::npos) << run.output;
}
