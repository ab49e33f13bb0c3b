#include "RenderFixture.h"

#include "BuildPaths.h"
#include "engine/render/SvgHeader.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace {

using namespace rendertest;
namespace fs = std::filesystem;

const std::string Body = R"(<rect x="1" y="1" width="8" height="6" fill="#3060c0"/></svg>)";

// What the rasteriser itself makes of the file at that size.
SDL_Point Decoded(const fs::path& file, int pixels) {
    SDL_Surface* surface = engine::TextureCache::LoadSurface(file.string(), pixels);
    if (!surface) return {-1, -1};
    const SDL_Point size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

struct Case {
    const char* name;
    std::string root; // the text before the body
    bool read;        // the header answers without decoding
};

class SvgHeaders : public RenderFixture {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};

// The size read from the root element is the size the rasteriser gives, at every fitting size; what the
// reader does not plainly understand is decoded instead, and still gets the right size.
TEST_F(SvgHeaders, TheSizeReadFromTheRootElementIsTheDecodedSizeAndAnythingElseIsDecoded) {
    const std::vector<Case> cases = {
        {"view box", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 262">)", true},
        {"width and height", R"(<svg width="36" height="18" xmlns="http://www.w3.org/2000/svg">)", true},
        {"pixels beat the view box", R"(<svg width="40px" height="30px" viewBox="0 0 10 10">)", true},
        {"one side from the view box", R"(<svg width="50" viewBox="-5 -5 20 80">)", true},
        {"commas, fractions, single quotes", "<svg viewBox='0,0,33.5,17.25'>", true},
        {"prolog", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <svg width=\"9\" height=\"9\"> -->\n"
                   "<!DOCTYPE svg>\n<svg\n  viewBox=\"0 0 300 100\"\n>", true},
        {"millimetres", R"(<svg width="30mm" height="20mm" viewBox="0 0 30 20">)", false},
        {"percent", R"(<svg width="100%" height="100%" viewBox="0 0 30 20">)", false},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg">)", false},
        {"zero", R"(<svg viewBox="0 0 0 20">)", false},
        {"huge", R"(<svg viewBox="0 0 1e30 20">)", false},
        {"not a number", R"(<svg width="nan" height="20" viewBox="0 0 30 20">)", false},
        {"entity", R"(<svg width="&w;" height="20" viewBox="0 0 30 20">)", false},
        {"doctype with a subset", "<!DOCTYPE svg [<!ENTITY w \"30\">]><svg viewBox=\"0 0 30 20\">", false},
        {"other root first", R"(<g><svg viewBox="0 0 30 20">)", false},
        {"unclosed value", R"(<svg viewBox="0 0 30 20>)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.root + Body;
        EXPECT_EQ(engine::SvgHeader::Parse(text).has_value(), c.read);
        const fs::path file = Write("case.svg", text);
        for (int pixels : {1, 64, 100, 333, 512}) {
            engine::TextureCache cache(sdl);
            auto entry = cache.Get(file.string(), pixels);
            const SDL_Point decoded = Decoded(file, pixels);
            if (decoded.x < 0) {
                EXPECT_TRUE(entry->failed);
                continue;
            }
            EXPECT_FALSE(entry->failed);
            EXPECT_EQ(entry->width, decoded.x) << pixels;
            EXPECT_EQ(entry->height, decoded.y) << pixels;
            EXPECT_EQ(cache.PendingBytes() == 0, c.read) << "read pictures wait for their first draw";
        }
    }
}

// A root tag that runs past what is read, one cut off, a negative size and a missing file give no size.
TEST_F(SvgHeaders, LongCutOffOrNegativeHeadersGiveNoSize) {
    // Not decoded here: the rasteriser leaks on a negative size.
    EXPECT_FALSE(engine::SvgHeader::Parse(R"(<svg width="-30" height="20" viewBox="0 0 30 20">)"));
    EXPECT_FALSE(engine::SvgHeader::Parse(R"(<svg viewBox="0 0 -30 20">)"));
    const std::string padding(engine::SvgHeader::ReadLimit, ' ');
    const fs::path file = Write("long.svg", "<svg" + padding + R"(viewBox="0 0 30 20">)" + Body);
    EXPECT_FALSE(engine::SvgHeader::ReadFile(file));
    engine::TextureCache cache(sdl);
    auto entry = cache.Get(file.string(), 60);
    EXPECT_EQ(entry->width, Decoded(file, 60).x);
    EXPECT_FALSE(engine::SvgHeader::Parse("<svg viewBox=\"0 0 30 20\""));
    EXPECT_FALSE(engine::SvgHeader::ReadFile(dir / "absent.svg"));
}

// A picture sized from its header is rasterised at its first draw and looks as it should; one whose
// drawing is broken behind a good header becomes a placeholder then, with its size kept.
TEST_F(SvgHeaders, APictureSizedFromItsHeaderDrawsAtItsFirstDraw) {
    const fs::path good =
        Write("good.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#0000ff"/></svg>)");
    const fs::path broken = Write("broken.svg", std::string(R"(<svg viewBox="0 0 10 10">)") + "\x01\x02<<<");
    engine::TextureCache cache(sdl);
    auto entry = cache.Get(good.string(), 40);
    EXPECT_EQ(entry->width, 40);
    EXPECT_EQ(cache.PendingBytes(), 0u);
    SDL_Texture* texture = cache.Acquire(*entry);
    ASSERT_NE(texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 40);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, texture, nullptr, nullptr);
    EXPECT_TRUE(Near(Pixel(100, 50), Blue)) << Show(Pixel(100, 50));

    auto bad = cache.Get(broken.string(), 40);
    EXPECT_EQ(bad->width, 40);
    const SDL_Point decoded = Decoded(broken, 40);
    if (decoded.x < 0) {
        EXPECT_EQ(cache.Acquire(*bad), nullptr);
        EXPECT_TRUE(bad->failed);
    }
}

// The game's own pictures, and a sample of the generated ones where the build made them.
TEST_F(SvgHeaders, TheGamesPicturesGetTheirDecodedSizeFromTheirHeaders) {
    std::vector<fs::path> files;
    const auto collect = [&](const fs::path& root, std::size_t every) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) return;
        std::vector<fs::path> found;
        for (const auto& e : fs::recursive_directory_iterator(root, ec))
            if (e.is_regular_file() && engine::TextureCache::IsSvg(e.path().string())) found.push_back(e.path());
        std::sort(found.begin(), found.end());
        for (std::size_t i = 0; i < found.size(); i += every)
            files.push_back(found[i]);
    };
    collect(fs::path(GAME_SOURCE_RESOURCES).parent_path() / "assets" / "pictures" / "own", 1);
    collect(fs::path(GAME_BUILD_ASSETS), 97);
    ASSERT_FALSE(files.empty());
    std::size_t read = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto header = engine::SvgHeader::ReadFile(file);
        if (!header) continue; // decoded instead, which is always right
        ++read;
        const SDL_Point decoded = Decoded(file, 256);
        const engine::SvgHeader::Pixels raster = header->Raster(256);
        EXPECT_EQ(raster.width, decoded.x);
        EXPECT_EQ(raster.height, decoded.y);
    }
    EXPECT_GT(read, files.size() / 2) << "most pictures give their size in their root element";
}

} // namespace
