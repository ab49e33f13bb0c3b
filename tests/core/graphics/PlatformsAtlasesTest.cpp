/*
 * Follows an atlas name from its data resource to the document and picture behind it, with the
 * fallbacks when one is missing. The fixture writes those files into its folder, which the
 * renderer's resources and the static file facade both read. The first test goes the whole way:
 * the controller picks a platform from the screen, the sprite library asks for the atlas and a
 * drawn pixel shows which one came. The other two call the holder directly, without a controller.
 */
#include "core/assetbundles/IAssetBundleHolder.h"
#include "core/files/FileManager.h"
#include "core/graphics/GraphicPlatformController.h"
#include "core/graphics/PlatformsAtlasesHolder.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/RenderFixture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "support/LogCapture.h"

#include <optional>
#include <string>

namespace {

using core::GraphicPlatform;
using core::PlatformsAtlasesHolder;
using rendertest::Green;
using rendertest::Red;

// Hands out one atlas made beforehand, as a downloaded bundle would, or none.
class BundleWithAtlas final : public core::IAssetBundleHolder {
public:
    engine::AudioClip LoadAudioClip(std::string_view) override { return {}; }
    // Gives the same atlas for any name; the recorded names show what was asked and how often.
    engine::SpriteAtlasPtr LoadSpriteAtlas(std::string_view name) override {
        asked.emplace_back(name);
        return atlas;
    }
    void Log(std::string_view) override {}
    engine::SpriteAtlasPtr atlas;
    std::vector<std::string> asked;
};

// A renderer over a resource folder that the file facade also reads, and the app's controller on a screen
// of the given size answering the library's atlas requests.
class PlatformsAtlases : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        _resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{dir});
        // The facade gets a raw pointer, so TearDown resets it before a later SetUp replaces the
        // resources.
        core::utils::FileManager::Configure(dir / "data", _resources.get());
    }
    void TearDown() override {
        // The controller was built over the preferences and the base fixture's renderer, so it
        // goes before both.
        _controller.reset();
        _prefs.reset();
        core::utils::FileManager::Reset();
        RenderFixture::TearDown();
    }

    // Menu's atlas of one resolution: a picture of one colour, its document at a path of its own, and the
    // data resource that names it.
    void PackAtlas(const char* suffix, int pixels, SDL_Color color) {
        // For "x1" the document is Packed/Menux1/Menu.json, and Menu.x1.json names it as
        // "Packed/Menux1/Menu", without the extension.
        const std::string folder = std::string("Packed/Menu") + suffix;
        WritePng(folder + "/menu.png", pixels, pixels, [&](int, int) { return color; });
        WriteText(folder + "/Menu.json", R"({"image": "menu.png", "sprites": {"apple": {}}})");
        WriteText(std::string("GraphicPlatforms/AtlasesData/Menu.") + suffix + ".json",
                  R"({"_spriteAtlas": ")" + folder + R"(/Menu"})");
    }

    void StartOn(int width, int height) {
        _prefs = std::make_unique<engine::PreferenceStore>(dir / "prefs.sqlite");
        // The screen must be set before Initialize, which settles the platform.
        _device.SetScreenOverride(engine::ScreenInfo{width, height, 96.0f});
        _controller = std::make_unique<core::GraphicPlatformController>(*_prefs, _device, system.get(), nullptr,
                                                                        &holder);
        _controller->Initialize();
    }

    // The controller is given this object's address, so a test assigns a new value to it, before
    // StartOn, instead of making another holder.
    PlatformsAtlasesHolder holder{nullptr, nullptr};

private:
    std::unique_ptr<engine::Resources> _resources;
    std::unique_ptr<engine::PreferenceStore> _prefs;
    engine::DeviceServices _device;
    std::unique_ptr<core::GraphicPlatformController> _controller;
};

TEST_F(PlatformsAtlases, TheLibraryDrawsTheAtlasOfTheChosenResolution) {
    struct Case {
        const char* name;
        int width, height;
        bool pack1x, pack2x;
        // 200 means the 2x atlas was used, 100 the 1x one.
        float pixelsPerUnit; // 0: the labelled placeholder
        const char* logged;
    } cases[] = {
        {"Menu on x2 from Menu.x2", 2560, 1440, true, true, 200, "Set current GraphicPlatform to: x2"},
        {"Menu on x1 from Menu.x1", 1280, 720, true, true, 100, "Set current GraphicPlatform to: x1"},
        {"a missing 2x drawn from 1x", 2560, 1440, true, false, 100, "No 2x atlas \"Menu\"; the 1x one is used"},
        {"neither: the placeholder", 2560, 1440, false, false, 0, "missing atlas 'Menu' (2x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences would carry the first platform into the next case, and packed atlases
        // would stay behind, so each case rebuilds the fixture. Tearing down first keeps the calls
        // paired with those the test framework makes around the body.
        TearDown();
        SetUp();
        // The sprite library belongs to the renderer, so its address is taken after SetUp.
        holder = PlatformsAtlasesHolder(&system->Sprites(), nullptr);
        testsupport::LogCapture log;
        if (c.pack1x) PackAtlas("x1", 40, Red);
        if (c.pack2x) PackAtlas("x2", 80, Green);
        StartOn(c.width, c.height);
        engine::SpritePtr apple = system->Sprites().GetSprite("Menu", "apple");
        // Checked after GetSprite because the messages about a missing atlas need a request that
        // names it.
        EXPECT_TRUE(log.Contains(c.logged));
        if (c.pixelsPerUnit == 0) {
            EXPECT_TRUE(apple->missing);
            EXPECT_EQ(apple->name, "Menu/apple");
            continue;
        }
        // A failed ASSERT leaves the whole test, so the remaining cases would not run.
        ASSERT_FALSE(apple->missing);
        EXPECT_FLOAT_EQ(apple->pixelsPerUnit, c.pixelsPerUnit);
        // 40 pixels at 100 per unit and 80 at 200 both give 0.4.
        EXPECT_FLOAT_EQ(apple->WorldSize().x, 0.4f) << "the same size at either resolution";
        MakeCamera();
        MakeSprite(apple, {0, 0, 0});
        Draw();
        EXPECT_TRUE(rendertest::Near(Pixel(100, 50), c.pixelsPerUnit == 200 ? Green : Red, 8));
    }
}

TEST_F(PlatformsAtlases, ABundleHolderIsAskedAfterThePackedTwoXAtlas) {
    // With only the 1x atlas packed, a request for x2 has to go past the packed 2x step.
    PackAtlas("x1", 40, Red);
    BundleWithAtlas bundle;
    PlatformsAtlasesHolder withBundle(&system->Sprites(), nullptr, &bundle);
    testsupport::LogCapture log;

    // No packed 2x: the bundle's atlas, then, once the bundle has none, the 1x one.
    bundle.atlas = system->Sprites().LoadAtlasDocument("Menu", "Packed/Menux1/Menu", "2x");
    // The bundle's atlas is built from the 1x document; only the pointer is compared, so its
    // pixels do not matter.
    EXPECT_EQ(withBundle.GetSpriteAtlas(GraphicPlatform::x2, "Menu"), bundle.atlas);
    EXPECT_TRUE(log.Contains("Success load atlas: \"Menu.x2\" from AssetBundle"));
    bundle.atlas = nullptr;
    // The name's own suffix gives way to the requested platform: "Menu.x1" on x2 looks for
    // "Menu.x2" first and comes back to "Menu.x1" only as the fallback.
    auto fromApp = withBundle.GetSpriteAtlas(GraphicPlatform::x2, "Menu.x1");
    ASSERT_NE(fromApp, nullptr);
    EXPECT_TRUE(log.Contains("Fail load atlas: \"Menu.x2\" from AssetBundle"));
    EXPECT_TRUE(log.Contains("Success load atlas: \"Menu.x1\" from app"));
    // One entry for each request: the bundle is not asked for the 1x fallback.
    EXPECT_EQ(bundle.asked, (std::vector<std::string>{"Menu.x2", "Menu.x2"}));

    // A packed 2x atlas is taken before the bundle is asked.
    PackAtlas("x2", 80, Green);
    // The 1x atlas would also be non-null here; it is the unchanged count below that shows the
    // packed 2x one was found first. The earlier misses do not stop the newly written files from
    // being found.
    ASSERT_NE(withBundle.GetSpriteAtlas(GraphicPlatform::x2, "Menu"), nullptr);
    EXPECT_EQ(bundle.asked.size(), 2u);
}

TEST_F(PlatformsAtlases, DamagedOrEmptyDataAnswersNothing) {
    PlatformsAtlasesHolder plain(&system->Sprites(), nullptr);
    testsupport::LogCapture log;
    // The chain is broken at three places: data that does not parse, data with an empty path, and
    // a path with no document. Each must end in null, not in an exception.
    WriteText("GraphicPlatforms/AtlasesData/Bad.x1.json", "{not json");
    WriteText("GraphicPlatforms/AtlasesData/Empty.x1.json", R"({"_spriteAtlas": ""})");
    WriteText("GraphicPlatforms/AtlasesData/Nowhere.x1.json", R"({"_spriteAtlas": "Packed/Nowhere"})");
    EXPECT_EQ(plain.GetSpriteAtlas(GraphicPlatform::x1, "Bad"), nullptr);
    EXPECT_EQ(plain.GetSpriteAtlas(GraphicPlatform::x1, "Empty"), nullptr);
    EXPECT_TRUE(log.Contains("names no atlas"));
    EXPECT_EQ(plain.GetSpriteAtlas(GraphicPlatform::x1, "Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("no document 'Packed/Nowhere.json'"));
    // The resource path has no ".json", though the files are written with it.
    EXPECT_EQ(PlatformsAtlasesHolder::DataResourcePath("Menu.x1", GraphicPlatform::x2),
              "GraphicPlatforms/AtlasesData/Menu.x2");
}

} // namespace
