/*
 * Takes asset bundles built by the project's own script through download, checks, disk cache and
 * reading. MakeBundle supplies the bytes and the matching record, a local mirror serves the bytes,
 * and the record set in the data holder tells the loader what to accept. Frames then run until the
 * log reports an end, after which the tests look at the requests made, the files kept and the
 * content read. Further tests cover the container wiring and, with bundles written byte by byte,
 * the rules for a valid index. The fixture sets up the static FileManager and resets it
 * afterwards, so it must not be used side by side with another user of that state.
 */
#include "core/assetbundles/IAssetBundleHolder.h"
#include "core/files/FileManager.h"
#include "core/graphics/GraphicPlatformController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "krt/assetbundles/AssetBundle.h"
#include "krt/assetbundles/AssetBundleCache.h"
#include "core/graphics/PlatformsAtlasesHolder.h"
#include "engine/Container.h"
#include "krt/assetbundles/AssetBundlesHolder.h"
#include "krt/assetbundles/AssetBundlesInstaller.h"
#include "krt/assetbundles/AssetBundlesLoader.h"
#include "krt/assetbundles/HdGraphicsAssetBundle.h"
#include "krt/assetbundles/VoiceAssetBundle.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/loader/WebLoaderFixture.h"
#include "support/TempFolder.h"

#include "BuildPaths.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using krt::assetbundles::AssetBundle;
using krt::assetbundles::AssetBundleCache;
using krt::assetbundles::AssetBundlesLoader;
using testsupport::HttpReply;

// Set in the data holder and expected back as a folder in the request paths.
constexpr const char* AppId = "com.halvorn.murreltrain";

// A file that cannot be opened gives an empty string, so callers that need the content have to
// check for that.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes have left its
    // buffer before another process, such as the bundle script, opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A tenth of a second of a 22050 Hz mono 16-bit tone.
std::string Wav() {
    // 2205 samples at 22050 a second last 0.1 s, and two bytes each make 4410 bytes of data.
    const std::uint32_t samples = 2205, dataBytes = samples * 2;
    std::string out;
    // Writes the low byte first whatever the machine's own order, as WAV requires: 22050 is 0x5622
    // and becomes 22 56 00 00.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus 4410 of
    // data give 4446, in a file of 4454.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    // The format block: 16 bytes long, PCM, one channel, the sample rate, bytes per second (22050
    // * 2 = 44100), bytes per sample frame and bits per sample. These must agree with each other
    // and with the data below.
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    out += "data";
    u32(dataBytes);
    // A square wave, 25 samples high and 25 low, so 22050 / 50 = 441 Hz. The cast turns -8000 into
    // 57536, which has the same 16 bits.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) < 25 ? 8000 : -8000));
    return out;
}

void WritePng(const std::filesystem::path& path, int w, int h) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A fatal assertion needs a function returning void and leaves just this function; the caller
    // carries on.
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

// A bundle made by the project's own script from a folder: its bytes and the record the script prints.
struct MadeBundle {
    std::string bytes;
    krt::data::AssetBundleData record;
};

MadeBundle MakeBundle(const std::filesystem::path& folder, const std::filesystem::path& out, const std::string& name) {
    // Found relative to the source tree's resource folder, so the tests need that tree and python3
    // at run time.
    const std::string script = std::filesystem::path(GAME_SOURCE_RESOURCES).parent_path() / "assets/bundles/make-bundle";
    // The quotes keep paths with spaces in one piece. The final 3 turns up again as the version in
    // the expected request "hd-graphics_3".
    const std::string command = "python3 '" + script + "' '" + folder.string() + "' '" + out.string() + "' " + name + " 3";
    MadeBundle made;
    FILE* pipe = popen(command.c_str(), "r");
    // On failure the bytes stay empty, which is what the callers' ASSERT_FALSE on them catches.
    if (!pipe) return made;
    std::string printed;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) printed += buffer;
    // pclose also waits for the script to end, so the output file is complete before it is read
    // below. The check is not fatal because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(pclose(pipe), 0) << command;
    // With exceptions turned off, unreadable text gives a discarded value, which is not an object
    // and is reported with what the script printed.
    const auto json = nlohmann::json::parse(printed, nullptr, false);
    if (!json.is_object()) {
        ADD_FAILURE() << "the script printed: " << printed;
        return made;
    }
    // A missing key falls back to the default given here, so a gap in the script's output shows
    // later as a record that does not match.
    made.record.Name = json.value("Name", "");
    made.record.Version = json.value("Version", 0);
    made.record.Hash = json.value("Hash", "");
    made.record.Crc = json.value("Crc", 0u);
    made.bytes = ReadAll(out);
    return made;
}

// Returns an empty clip and no atlas, so whatever the bundle objects deliver in a test cannot have
// come from here.
class QuietHolder final : public core::IAssetBundleHolder {
public:
    engine::AudioClip LoadAudioClip(std::string_view) override { return {}; }
    engine::SpriteAtlasPtr LoadSpriteAtlas(std::string_view) override { return nullptr; }
    void Log(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// The web loader against mirrors on this machine, the data holder of an Android app whose category is
// known, and the file facade over a temporary data folder with a resource folder of its own.
class AssetBundles : public krtloadertest::KrtWebLoaderTest {
protected:
    AssetBundles() {
        mirrors.Server("cdn");
        // With the other two hosts refusing, cdn is the one mirror that can serve a bundle.
        mirrors.Refuse("krt");
        mirrors.Refuse("eu");
        mirrors.Connect(web);
        loader->SetHost(mirrors.HostSetting());
        // Platform, bundle id and category are all parts of the request path, so they have to be
        // set before a download starts.
        dataHolder.SetPlatform(krt::Platform::Android);
        dataHolder.SetBundleId(AppId);
        dataHolder.SetCategoryId("Education");
        resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{folder / "resources"});
        // Static state that is handed a raw pointer to this fixture's resources.
        core::utils::FileManager::Configure(folder / "data", resources.get());
    }
    // Runs before the members are destroyed, so FileManager lets go of the resources while they
    // still exist and the next test starts without them.
    ~AssetBundles() override { core::utils::FileManager::Reset(); }

    // The bundle with a clip and Menu's 2x atlas, as the script makes it.
    MadeBundle ContentBundle(const std::string& name) {
        const auto content = folder / "content";
        WriteAll(content / "Voice/s_Hello.wav", Wav());
        // The image is 80 by 40 while the one sprite covers its left half, so a test can tell the
        // texture's size from the sprite's.
        WritePng(content / "Atlases/menu.png", 80, 40);
        WriteAll(content / "Atlases/Menu.json", R"({"image": "menu.png", "sprites": {"apple": {"x": 0, "y": 0, "w": 40, "h": 40}}})");
        // The atlas is reached in two hops: the name "Menu.x2" leads to this entry, which points
        // to "Atlases/Menu" with the layout and the image name.
        WriteAll(content / krt::assetbundles::HdGraphicsAssetBundle::AtlasDataEntry("Menu.x2"),
                 R"({"_spriteAtlas": "Atlases/Menu"})");
        // The bundle file lies beside the content folder, not in it, so it is not packed into
        // itself, and outside the data folder, so DataFiles does not list it.
        return MakeBundle(content, folder / (name + ".bundle"), name);
    }

    // Frames until the log says how the bundle `name` ended.
    void RunUntilEnded(const testsupport::LogCapture& log, const std::string& name) {
        // Downloads take real time, hence a clock and not a frame count. When the time runs out
        // the loop just ends, so the caller has to check which message arrived. The log must be
        // opened before the download starts, or the message could be missed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!log.Contains("Bundle load success " + name) && !log.Contains("Bundle load fail " + name) &&
               std::chrono::steady_clock::now() < deadline)
            Frame(true);
    }

    // Every file under the data folder, relative to it.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> files;
        std::error_code ec;
        // The data folder may not exist before something is stored, and the directory iterator
        // would throw on a missing path.
        if (!std::filesystem::exists(folder / "data", ec)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data"))
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder / "data").string());
        // Directory order is unspecified; sorting lets the result be compared with a fixed list.
        std::sort(files.begin(), files.end());
        return files;
    }

    // First of the fixture's own members, so the folder is destroyed after the resources and the
    // loader that work in it.
    storagetest::TempFolder folder;
    testsupport::TestMirrors mirrors;
    krt::KrtDataHolder dataHolder;
    std::unique_ptr<engine::Resources> resources;
    // Keeps company with dataHolder, which is passed in and therefore has to be declared above it.
    AssetBundlesLoader bundles{dataHolder, *loader};
};

TEST_F(AssetBundles, AGoodBundleIsKeptOnceAndItsClipAndAtlasAreReadFromMemory) {
    const MadeBundle made = ContentBundle("en");
    ASSERT_FALSE(made.bytes.empty());
    mirrors.Server("cdn").Script(HttpReply::Ok(made.bytes, "application/octet-stream"));
    // The same bundle under a second name. Hash and CRC stay right for it, so one scripted body
    // can serve both downloads.
    krt::data::AssetBundleData hd = made.record;
    hd.Name = "hd-graphics";
    // Keyed by platform, with a list of records under each. It has to be on disk before
    // Initialize, after which the current HD record must be known.
    WriteAll(folder / "resources/HdGraphicsAssetBundlesDictionary.json",
             nlohmann::json{{"Android", nlohmann::json::array({nlohmann::json(hd)})}}.dump());
    bundles.Initialize();
    ASSERT_TRUE(bundles.CurrentHdGraphicsAssetBundleData());

    engine::PreferenceStore prefs(folder / "prefs.sqlite");
    engine::DeviceServices device;
    // Large enough to count as a 2x device, which is what makes the HD bundle wanted; the
    // installer test uses 1280 by 720 and expects no such request.
    device.SetScreenOverride(engine::ScreenInfo{2560, 1440, 96.0f});
    core::GraphicPlatformController graphics(prefs, device, nullptr, nullptr);
    graphics.Initialize();
    engine::AudioSystem audio;
    engine::TextureCache textures(nullptr);
    QuietHolder holder;
    krt::assetbundles::VoiceAssetBundle voice(dataHolder, holder, bundles, language, &audio);
    krt::assetbundles::HdGraphicsAssetBundle hdGraphics(dataHolder, holder, bundles, graphics, &textures);
    voice.Init();
    hdGraphics.Init();

    testsupport::LogCapture log;
    krt::data::AssetBundlesData record;
    record.VoicesBundles.push_back(made.record);
    // Setting the record is what starts the voice download, so the log is opened and the bundles
    // are initialized beforehand.
    dataHolder.SetAssetBundlesData(record);
    RunUntilEnded(log, "en");
    // Returns at once if this bundle ended during the wait for the other, since the log keeps
    // earlier lines.
    RunUntilEnded(log, "hd-graphics");
    ASSERT_TRUE(log.Contains("Bundle load success en")) << ::testing::PrintToString(log.Lines());
    ASSERT_TRUE(log.Contains("Bundle load success hd-graphics"));
    const std::string base = std::string("/halvorn/Android/Education/AppsInfo/") + AppId + "/Resources/AssetBundles/";
    auto requests = mirrors.Requests(); // the two downloads run side by side
    std::sort(requests.begin(), requests.end());
    // The graphics path carries the version and the voice path just the name. Exactly one request
    // per bundle is allowed.
    EXPECT_EQ(requests, (std::vector<std::string>{"cdn " + base + "graphics/hd-graphics_3", "cdn " + base + "voice/en"}));
    // Kept whole under its name and hash, and nothing else: no entry reached the disk.
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"AppCache/KRT/Bundles/en/" + made.record.Hash,
                                                     "AppCache/KRT/Bundles/hd-graphics/" + made.record.Hash}));
    EXPECT_EQ(ReadAll(folder / "data/AppCache/KRT/Bundles/en" / made.record.Hash), made.bytes);

    // A machine without an audio device skips the decoding, but the lookup of a missing clip below
    // is still checked.
    if (audio.IsOpen()) {
        engine::AudioClip clip = voice.LoadAudioClip("Voice/s_Hello");
        ASSERT_TRUE(clip.IsLoaded());
        EXPECT_NEAR(clip.Length(), 0.1, 0.01);
    }
    EXPECT_FALSE(voice.LoadAudioClip("Voice/s_Missing").IsLoaded());
    engine::SpriteAtlasPtr atlas = hdGraphics.LoadSpriteAtlas("Menu.x2");
    ASSERT_NE(atlas, nullptr);
    engine::SpritePtr apple = atlas->Find("apple");
    ASSERT_NE(apple, nullptr);
    EXPECT_FALSE(apple->missing);
    // 80 is the width of the whole image, which shows that the sprite refers to the atlas texture
    // and not to a 40-pixel cutout.
    EXPECT_EQ(apple->texture->width, 80);
    EXPECT_FLOAT_EQ(apple->pixelsPerUnit, 200);
    EXPECT_EQ(hdGraphics.LoadSpriteAtlas("Other.x2"), nullptr);

    // Asked again while kept: read from the cache, not fetched.
    mirrors.ClearRequests();
    auto again = std::make_shared<AssetBundleCache>("en", nullptr);
    bundles.LoadVoiceBundle(again);
    // Checked before a frame has run: a kept bundle is read within the LoadVoiceBundle call
    // itself.
    EXPECT_TRUE(again->IsLoaded());
    // Gives a request started by mistake time to reach the mirror before the list is found empty.
    for (int i = 0; i < 5; ++i) Frame(false);
    EXPECT_TRUE(mirrors.Requests().empty());
}

TEST_F(AssetBundles, ABundleThatFailsItsChecksIsRefusedAndNothingIsWritten) {
    const MadeBundle made = ContentBundle("en");
    ASSERT_FALSE(made.bytes.empty());
    struct Case {
        const char* name;
        std::string body;
        // Zero is a marker for "work out the right CRC of this body", filled in at the top of the
        // loop.
        std::uint32_t crc;
        // The hash becomes a file name under the bundle's folder, so a value such as ".." has to
        // be turned down before a path is made from it.
        std::string hash;
        // In the oversize case the cap is the body's size minus one, so a single byte too many
        // must be enough for a refusal.
        std::size_t cap;
        const char* logged; // empty: no request at all
    } cases[] = {
        {"a wrong CRC", made.bytes, made.record.Crc ^ 1u, made.record.Hash, 1u << 20, "where the record says"},
        {"an oversize body", made.bytes, made.record.Crc, made.record.Hash, made.bytes.size() - 1, "over the cap"},
        {"a body that is not a bundle", "MTBUNDL1\xff\xff\xff\xff", 0, made.record.Hash, 1u << 20, "claims"},
        {"a cut index", made.bytes.substr(0, 20), 0, made.record.Hash, 1u << 20, "cut short"},
        {"a hash that climbs out", made.bytes, made.record.Crc, "..", 1u << 20, ""},
        {"a hash that is no hash", made.bytes, made.record.Crc, "abc", 1u << 20, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a matching CRC these bodies get past that check, and the refusal has to come from
        // reading the index. The 20-byte cut, for example, keeps the 8-byte magic, the 4-byte
        // count and 8 bytes of the first entry.
        if (c.crc == 0) {
            const std::vector<std::uint8_t> body(c.body.begin(), c.body.end());
            c.crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
        }
        // Requests are counted per case, since the last two expect none at all.
        mirrors.ClearRequests();
        mirrors.Server("cdn").Script(HttpReply::Ok(c.body, "application/octet-stream"));
        krt::data::AssetBundlesData record;
        record.VoicesBundles.push_back({1, "en", c.hash, c.crc});
        dataHolder.SetAssetBundlesData(record);
        bundles.SetMaxBytes(c.cap);
        testsupport::LogCapture log;
        auto cache = std::make_shared<AssetBundleCache>("en", nullptr);
        // Called directly because no voice bundle object exists in this test to react to the new
        // record.
        bundles.LoadVoiceBundle(cache);
        RunUntilEnded(log, "en");
        EXPECT_TRUE(log.Contains("Bundle load fail en"));
        EXPECT_FALSE(cache->IsLoaded());
        if (*c.logged) EXPECT_TRUE(log.Contains(c.logged)) << ::testing::PrintToString(log.Lines());
        else EXPECT_TRUE(mirrors.Requests().empty());
        // Checked after each case, so a file left behind is reported under the case that wrote it.
        EXPECT_TRUE(DataFiles().empty());
    }
}

TEST_F(AssetBundles, TheInstallerWiresAHolderThatTheAtlasHolderFinds) {
    const MadeBundle made = ContentBundle("en");
    mirrors.Server("cdn").Script(HttpReply::Ok(made.bytes, "application/octet-stream"));
    engine::PreferenceStore prefs(folder / "prefs.sqlite");
    engine::DeviceServices device;
    device.SetScreenOverride(engine::ScreenInfo{1280, 720, 96.0f});
    core::GraphicPlatformController graphics(prefs, device, nullptr, nullptr);
    graphics.Initialize();
    engine::Container container;
    container.Bind<krt::KrtDataHolder>().FromInstance(dataHolder);
    container.Bind<krt::loader::KrtWebLoader>().FromInstance(*loader);
    container.Bind<core::ILocalizationController>().FromInstance(language);
    container.Bind<core::GraphicPlatformController>().FromInstance(graphics);
    krt::assetbundles::AssetBundlesInstaller::Install(container);
    container.Start();

    auto& holder = container.Resolve<krt::assetbundles::AssetBundlesHolder>();
    // The interface and the class must give one object; with two, the atlas holder would ask one
    // that had loaded nothing.
    EXPECT_EQ(&container.Resolve<core::IAssetBundleHolder>(), &holder);
    ASSERT_NE(holder.Voice(), nullptr) << "initialized with the container";
    ASSERT_NE(holder.HdGraphics(), nullptr);
    testsupport::LogCapture log;
    krt::data::AssetBundlesData record;
    record.VoicesBundles.push_back(made.record);
    dataHolder.SetAssetBundlesData(record);
    RunUntilEnded(log, "en");
    EXPECT_TRUE(log.Contains("Bundle load success en"));
    EXPECT_EQ(mirrors.Requests().size(), 1u) << "no 2x bundle on a 1x device";
    // The packed atlases come first; the holder is asked only when the app has no 2x atlas.
    auto atlases = core::PlatformsAtlasesHolder::Create(container);
    // The voice bundle downloaded above contains Menu.x2 too, yet the answer is null: atlases are
    // not taken from it, and no HD bundle was loaded here.
    EXPECT_EQ(atlases->GetSpriteAtlas(core::GraphicPlatform::x2, "Menu"), nullptr);
    EXPECT_TRUE(log.Contains("Fail load atlas: \"Menu.x2\" from AssetBundle"));
}

TEST(AssetBundleFormat, AnIndexThatDoesNotFitItsDataIsRefused) {
    using Entry = std::pair<std::string, std::pair<std::uint64_t, std::uint64_t>>;
    // The count is passed apart from the entries so that a case can claim more than it writes. The
    // layout is an 8-byte magic, a 4-byte count, then per entry a 2-byte name length, the name, an
    // 8-byte offset and an 8-byte size, and last the data.
    auto bundle = [](const std::vector<Entry>& entries, const std::string& data, std::uint32_t count) {
        std::string out = "MTBUNDL1";
        // Appends the lowest n bytes of the value, low byte first; a count of 2 in four bytes is
        // 02 00 00 00.
        auto put = [&](std::uint64_t v, int n) {
            for (int i = 0; i < n; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
        };
        put(count, 4);
        for (const auto& [name, place] : entries) {
            put(name.size(), 2);
            out += name;
            put(place.first, 8);
            put(place.second, 8);
        }
        out += data;
        return std::vector<std::uint8_t>(out.begin(), out.end());
    };
    struct Case {
        const char* name;
        // Name, then offset and size, with the offset counted from the start of the data and not
        // of the file.
        std::vector<Entry> entries;
        std::uint32_t count;
        const char* error; // empty: read
    } cases[] = {
        {"two entries", {{"a", {0, 2}}, {"b/c", {2, 3}}}, 2, ""},
        {"an empty entry at the end", {{"a", {5, 0}}}, 1, ""},
        {"past the end", {{"a", {3, 3}}}, 1, "outside the data"},
        {"an offset that wraps", {{"a", {~std::uint64_t{0}, 2}}}, 1, "outside the data"},
        {"a size that wraps", {{"a", {2, ~std::uint64_t{0} - 1}}}, 1, "outside the data"},
        {"named twice", {{"a", {0, 1}}, {"a", {1, 1}}}, 2, "twice"},
        {"no name", {{"", {0, 1}}}, 1, "no usable name"},
        {"a NUL in a name", {{std::string("a\0b", 3), {0, 1}}}, 1, "no usable name"},
        {"more entries claimed than written", {{"a", {0, 1}}}, 2, "cut short"},
        {"a count at its limit", {}, 0xFFFFFFFFu, "claims"},
    };
    // The data is "hello", 5 bytes. Offset 3 with size 3 ends at 6 and is refused, while offset 5
    // with size 0 is allowed. In the wrapping cases a plain 64-bit sum misleads: 2^64-1 plus 2
    // gives 1, and 2 plus 2^64-2 gives 0, both of which look as if they fit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto read = AssetBundle::Read(bundle(c.entries, "hello", c.count), error);
        if (!*c.error) {
            ASSERT_NE(read, nullptr) << error;
            for (const auto& [name, place] : c.entries) {
                auto bytes = read->Find(name);
                // An entry of size zero must still be found, as an empty range; being empty is not
                // the same as being missing.
                ASSERT_TRUE(bytes);
                EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("hello").substr(place.first, place.second));
            }
            EXPECT_FALSE(read->Find("missing"));
            continue;
        }
        EXPECT_EQ(read, nullptr);
        // A null result is not enough: the reason must match too, so a case cannot pass by failing
        // an earlier, unrelated check.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    // Empty input is too short to hold the magic and must be reported that way.
    EXPECT_EQ(AssetBundle::Read({}, error), nullptr);
    EXPECT_NE(error.find("wrong magic"), std::string::npos);
}

} // namespace
