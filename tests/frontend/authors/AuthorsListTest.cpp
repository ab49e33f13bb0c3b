/*
 * Checks the credits screen from its JSON list to the labels it lays out, and checks the shipped
 * list against the assets it must credit. The rig writes a list into a temporary resource folder,
 * points the file facade at it and builds a scrollable area whose labels have sizes chosen by the
 * test. WriteList and Configure come before the holder first reads, and a frame must run before
 * the labels are inspected. The last test uses no rig: it reads the real files from the source
 * tree and searches the joined member lines.
 */
#include "BuildPaths.h"
#include "core/files/FileManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Frame.h"
#include "engine/storage/Resources.h"
#include "frontend/authors/AuthorsListHolder.h"
#include "frontend/authors/AuthorsScrollableArea.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using frontend::AuthorsLabel;
using frontend::LabelType;

// A label whose rendered size the test sets, so the layout can be checked to the unit.
struct SizedLabel : AuthorsLabel {
    // Set by the rig's label factory as it makes the label, before the layout asks for it.
    float height = 1;
    float GetHeight() override { return height; }
    float GetWidth() override { return 2; }
};

// Resources from a temporary root the test writes, through the real file facade.
struct AuthorsRig : ::testing::Test {
    storagetest::TempFolder folder;
    std::unique_ptr<engine::Resources> resources;
    engine::World world;
    // Must be filled before the frame that makes the labels; a label beyond the end of the list
    // gets height 1.
    std::vector<float> heights; // handed to the labels in the order they are made

    void WriteList(const std::string& json) {
        fs::create_directories(folder / "res" / "Configs");
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        // An earlier list is overwritten.
        std::ofstream(folder / "res" / "Configs" / "AutorsList.json") << json;
    }
    void Configure() {
        // The rig keeps ownership and the facade gets a bare pointer, so each new Resources has to
        // be followed by a new Configure call.
        resources = std::make_unique<engine::Resources>(std::vector<fs::path>{folder / "res"});
        core::utils::FileManager::Configure(folder / "data", resources.get());
    }
    // Runs before the members are destroyed, so the facade lets go of the resources while they
    // still exist.
    ~AuthorsRig() override { core::utils::FileManager::Reset(); }

    // Returns a buffer that makes its labels through the rig. The counter is shared by all buffers
    // of the rig, so heights are dealt out in order of creation across categories, posts and
    // members, not per buffer.
    frontend::Buffer MakeBuffer(engine::GameObject& root) {
        return frontend::Buffer(
            [this](engine::GameObject& r) -> AuthorsLabel& {
                auto& label = world.CreateObject("Label", &r.GetTransform()).AddComponent<SizedLabel>();
                const std::size_t made = made_++;
                label.height = made < heights.size() ? heights[made] : 1.0f;
                return label;
            },
            root);
    }
    std::size_t made_ = 0;

    // Builds the object tree the area expects and connects it. The three buffers share one parent,
    // apart from the parent of the visible labels. The holder is passed by address and must
    // outlive the area's use of it.
    frontend::AuthorsScrollableArea& Area(frontend::AuthorsListHolder& holder, frontend::AuthorsScrollableArea::Offsets offsets) {
        engine::GameObject& root = world.CreateObject("Credits");
        engine::GameObject& buffers = world.CreateObject("Buffers", &root.GetTransform());
        engine::GameObject& labels = world.CreateObject("Labels", &root.GetTransform());
        auto& area = root.AddComponent<frontend::AuthorsScrollableArea>();
        frontend::AuthorsScrollableArea::Parts parts;
        parts.holder = &holder;
        parts.labelsParent = &labels;
        parts.categoryLabelBuffer = MakeBuffer(buffers);
        parts.postLabelBuffer = MakeBuffer(buffers);
        parts.membersLabelBuffer = MakeBuffer(buffers);
        parts.offsets = offsets;
        area.Setup(std::move(parts));
        return area;
    }
    void Frame() { engine::RunFrame(world, 1.0 / 60, {}); }
};

TEST_F(AuthorsRig, OnePostStacksItsThreeLabelsWithTheGapsOfTheirPairs) {
    WriteList(R"([{"CategoryId":"c","CategoryName":"Studio","Posts":[
        {"PostId":"p","PostName":"Art","Members":["A","B"]}]}])");
    Configure();
    frontend::AuthorsListHolder holder;
    // Category, post and members heights, in the order one post's labels are made.
    heights = {2, 1, 3};
    auto& area = Area(holder, {1.0f, 0.5f, 2.0f, 0.7f});
    Frame();
    ASSERT_TRUE(area.LaidOut());
    const auto& labels = area.Labels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->Type(), LabelType::Category);
    EXPECT_EQ(labels[2]->Type(), LabelType::Members);
    // Each label starts below the one before by that label's height plus the gap for the pair: 0 -
    // 2 - 1 = -3, then -3 - 1 - 0.5 = -4.5.
    const float expectedY[] = {0, -3, -4.5f};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(labels[i]->GetTransform().LocalPosition().y, expectedY[i]) << i;
    EXPECT_FLOAT_EQ(area.ContentLength(), 8.5f);
}

TEST_F(AuthorsRig, AHeadingShowsOnlyOverAPostThatShows) {
    // Each entry but the last fails for its own reason: a post without members, a post without a
    // name, a category without posts, and a nameless category whose post would otherwise show. The
    // last mixes empty member names with real ones and must still show.
    WriteList(R"([
        {"CategoryId":"a","CategoryName":"Empty roles","Posts":[
            {"PostId":"x","PostName":"Art","Members":[]},
            {"PostId":"y","PostName":"","Members":["Nameless"]}]},
        {"CategoryId":"b","CategoryName":"No posts","Posts":[]},
        {"CategoryId":"c","CategoryName":"","Posts":[{"PostId":"z","PostName":"Code","Members":["C"]}]},
        {"CategoryId":"d","CategoryName":"Team","Posts":[
            {"PostId":"w","PostName":"Sound","Members":["","D","","E"]}]}])");
    Configure();
    frontend::AuthorsListHolder holder;
    auto& area = Area(holder, {});
    Frame();
    // Only "Team" shows: its one role and that role's members.
    ASSERT_EQ(area.Labels().size(), 3u);
    EXPECT_EQ(area.Labels()[0]->Type(), LabelType::Category);
    EXPECT_EQ(area.Labels()[1]->Type(), LabelType::Post);
    EXPECT_EQ(area.Labels()[2]->Type(), LabelType::Members);
}

TEST_F(AuthorsRig, TheListIsReadOnceWhenItLoadsAndAgainWhenItDidNot) {
    Configure(); // no list yet
    frontend::AuthorsListHolder holder;
    testsupport::LogCapture log;
    EXPECT_TRUE(holder.GetAuthorsList().empty());
    EXPECT_TRUE(holder.GetAuthorsList().empty());
    // Both empty reads count, because a failed load is not remembered.
    EXPECT_EQ(holder.Loads(), 2);
    WriteList(R"([{"CategoryId":"c","CategoryName":"Team","Posts":[]}])");
    Configure();
    // The category has no posts and would not be shown, but the holder still returns it; leaving
    // it out is the area's work.
    EXPECT_EQ(holder.GetAuthorsList().size(), 1u);
    EXPECT_EQ(holder.GetAuthorsList().size(), 1u);
    // One more load for two calls: once a list has loaded, the holder answers from memory.
    EXPECT_EQ(holder.Loads(), 3);

    // Unreadable or of another type: an empty list and a line that names the file.
    for (const char* bad : {"{not json", R"({"CategoryId":"c"})", R"([{"Posts":"many"}])"}) {
        WriteList(bad);
        Configure();
        // A new holder for each bad file, since the one above already has its list and would not
        // read again.
        frontend::AuthorsListHolder fresh;
        EXPECT_TRUE(fresh.GetAuthorsList().empty()) << bad;
    }
    EXPECT_TRUE(log.Contains("Configs/AutorsList.json"));
}

// The shipped credits follow what the build ships: the art package by its name and version, its holders
// and licence, the voices' engine, and every font family the text layer draws with.
TEST(ShippedAuthorsList, CreditsWhatTheAssetsUse) {
    const fs::path source = fs::path(GAME_SOURCE_RESOURCES).parent_path();
    // A file that cannot be opened reads as an empty string, which then makes the JSON parse throw
    // or the searches below fail.
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const nlohmann::json list = nlohmann::json::parse(read(source / "resources/Configs/AutorsList.json"));
    // One member per line. The newline after each lets the font check below match the start of a
    // line; it also means a font cannot be the very first member, which has no newline before it.
    std::string credits;
    for (const auto& category : list)
        for (const auto& post : category.at("Posts"))
            for (const auto& member : post.at("Members"))
                credits += member.get<std::string>() + "\n";

    const nlohmann::json package = nlohmann::json::parse(read(source / "assets/pictures/package.json"));
    // The credits are written for a single art package, so adding a second has to be noticed here.
    ASSERT_EQ(package.at("dependencies").size(), 1u);
    for (const auto& [name, version] : package.at("dependencies").items()) {
        EXPECT_NE(credits.find(name + " " + version.get<std::string>()), std::string::npos) << name;
    }
    const std::string attribution = read(source / "assets/pictures/ATTRIBUTION.txt");
    std::smatch holders;
    ASSERT_TRUE(std::regex_search(attribution, holders, std::regex("Copyright [^.]+")));
    EXPECT_NE(credits.find(holders.str()), std::string::npos) << holders.str();
    EXPECT_NE(credits.find("CC-BY 4.0"), std::string::npos);
    EXPECT_NE(credits.find("rasterised"), std::string::npos);
    // Ties the credit to the script: if the voices come to be made with something else, this fails
    // and the credit has to be looked at again.
    EXPECT_NE(read(source / "assets/voices/make-voices.py").find("espeak-ng"), std::string::npos);
    EXPECT_NE(credits.find("espeak-ng"), std::string::npos);

    // Each family of the text layer's fallback chain has its own line.
    const std::string fonts = read(source / "engine/text/FontLibrary.cpp");
    // Picks the family out of a font table entry: {"Some.ttf", 0, "Some Family"} gives Some
    // Family, which is then looked for at the start of a line and followed by " (". The raw string
    // needs its own delimiter because the pattern itself contains a bracket followed by a quote.
    const std::regex family(R"re(\{"[^"]+\.(?:ttf|ttc|otf)", \d+, "([^"]+)"\})re");
    int families = 0;
    for (auto it = std::sregex_iterator(fonts.begin(), fonts.end(), family); it != std::sregex_iterator(); ++it) {
        ++families;
        EXPECT_NE(credits.find("\n" + (*it)[1].str() + " ("), std::string::npos) << (*it)[1].str() << " is not credited";
    }
    // Without this the loop would pass with nothing checked if the table's layout changed and the
    // pattern stopped matching.
    EXPECT_GT(families, 0) << "no font table found in engine/text/FontLibrary.cpp";
}

} // namespace
