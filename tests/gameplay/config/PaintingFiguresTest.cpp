/*
 * Checks the painting figures twice: the game's own Figures.json is held against the item names of
 * the Painting records in Config.json, and an inline document with broken entries shows what the
 * parser drops. Both tests go through PaintingTemplates::ParseFigures, which returns the usable
 * figures by name and adds its complaints to the error list it is given. The first test then walks
 * each figure as a closed outline, measuring its sides and testing them against each other for
 * crossings.
 */
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/scenes/PaintingTemplates.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using gameplay::PaintingTemplates;

namespace {

// A file that can't be opened leaves a failed stream, which parse reports by throwing, so a wrong
// path fails the test instead of giving an empty document.
nlohmann::json Read(const fs::path& relative) {
    std::ifstream in(fs::path(GAME_SOURCE_RESOURCES) / relative);
    return nlohmann::json::parse(in);
}

struct Pt {
    float x, y;
};

// Segments ab and cd cross when each has its ends on opposite sides of the other's line, told by
// the sign of a cross product. With a (0,0), b (2,0), c (1,-1), d (1,1) the signs are -2 and 2,
// then 2 and -2, so they cross. Zero counts as not positive, so segments lying on one line give
// false.
bool Cross(Pt a, Pt b, Pt c, Pt d) {
    auto side = [](Pt p, Pt q, Pt r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return ((side(a, b, c) > 0) != (side(a, b, d) > 0)) && ((side(c, d, a) > 0) != (side(c, d, b) > 0));
}

} // namespace

// Every item of the painting sets has its own figure: 8 to 16 points, evenly spaced two fingertips apart on
// the level's figure, inside its picture, and an outline a child can follow without crossing it. (How
// closely it follows its picture is measured against the built pictures, in the asset tests.)
TEST(PaintingFigures, EveryPaintingItemHasAFollowableFigure) {
    std::vector<std::string> errors;
    const auto figures =
        PaintingTemplates::ParseFigures(Read(fs::path("Gameplay") / "Painting" / "Figures.json"), &errors);
    EXPECT_TRUE(errors.empty());
    auto config = gameplay::GameplayItemsConfig::FromJson(Read(fs::path("Gameplay") / "Config.json"));
    for (const auto& record : config->Records()) {
        if (record.LevelId != core::LevelId::Painting) continue;
        for (const auto& name : record.StoredAdditionalItems()) {
            SCOPED_TRACE(name);
            const auto it = figures.find(name);
            ASSERT_NE(it, figures.end());
            const auto& shape = it->second;
            EXPECT_GE(shape.size(), 8u);
            EXPECT_LE(shape.size(), 16u);
            const std::size_t n = shape.size();
            float shortest = 1e9f, longest = 0;
            for (std::size_t i = 0; i < n; ++i) {
                // The modulo joins the last point to the first, so the closing side is checked
                // too.
                const auto a = shape[i], b = shape[(i + 1) % n];
                EXPECT_LE(std::abs(a.x), 0.55f);
                EXPECT_LE(std::abs(a.y), 0.55f);
                const float side = std::hypot(a.x - b.x, a.y - b.y) * PaintingTemplates::FigureSize;
                EXPECT_GT(side, 0.7f) << i;
                shortest = std::min(shortest, side), longest = std::max(longest, side);
                for (std::size_t j = i + 2; j < n; ++j) {
                    // Neighbouring sides share a point and are not compared. Starting at i + 2
                    // skips the next side; this skips the closing one, as with 8 points, where
                    // side 7 ends at the start of side 0.
                    if ((j + 1) % n == i) continue;
                    EXPECT_FALSE(Cross({a.x, a.y}, {b.x, b.y}, {shape[j].x, shape[j].y},
                                       {shape[(j + 1) % n].x, shape[(j + 1) % n].y}))
                        << "sides " << i << " and " << j << " cross";
                }
            }
            EXPECT_LE(longest, shortest * 2.6f) << "unevenly spaced";
        }
    }
}

TEST(PaintingFigures, DamagedEntriesAreLeftOutWithALineNamingThem) {
    const auto doc = nlohmann::json::parse(R"({
      "Good": {"Points": [[0, 0.4], [0.4, -0.3], [-0.4, -0.3]]},
      "TooFew": {"Points": [[0, 0], [0.1, 0.1]]},
      "Far": {"Points": [[0, 0], [1e30, 0], [0, 0.2]]},
      "Words": {"Points": [[0, "a"], [0, 0], [0.2, 0]]},
      "Flat": {"Points": [0, 1, 2]},
      "NoPoints": {"Dots": []},
      "NotAnObject": 7
    })");
    std::vector<std::string> errors;
    const auto figures = PaintingTemplates::ParseFigures(doc, &errors);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_TRUE(figures.contains("Good"));
    // One line for each of the six bad entries: a second complaint about the same entry would fail
    // here.
    EXPECT_EQ(errors.size(), 6u);
    for (const char* name : {"TooFew", "Far", "Words", "Flat", "NoPoints", "NotAnObject"}) {
        bool named = false;
        for (const auto& e : errors)
            named = named || e.find(std::string("Figures.") + name + ":") != std::string::npos;
        EXPECT_TRUE(named) << name;
    }
    errors.clear();
    // A root that is not an object gives no figures and a single error, not an exception.
    EXPECT_TRUE(PaintingTemplates::ParseFigures(nlohmann::json::array(), &errors).empty());
    EXPECT_EQ(errors.size(), 1u);
}
