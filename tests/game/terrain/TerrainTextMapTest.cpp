/*
 * Checks the text form of terrain maps in both directions: characters become pixels of the right
 * category, and an image written as text reads back the same. Faulty input must throw an error
 * that names the place, and the last test runs the folder check over the shipped terrains.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"
#include "game/terrain/TerrainFolder.h"
#include "game/terrain/TerrainPixel.h"
#include "game/terrain/TerrainTextMap.h"

using Project::TerrainPixel;
using Project::TerrainPixelKind;
using Project::TerrainTextMap;

namespace {

// Gives the message of the error, or an empty string when the text is accepted, which matches none
// of the expected messages.
std::string ErrorOf(const std::string& text) {
    try {
        TerrainTextMap::Parse(text);
    } catch (const Engine::Error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(TerrainTextMapTest, EveryCharacterGetsTheColourOfItsCategory) {
    const auto image = TerrainTextMap::Parse("~.#SEFWD0z\n");
    const TerrainPixelKind expected[] = {
        TerrainPixelKind::Other,    TerrainPixelKind::Other,      TerrainPixelKind::Route,
        TerrainPixelKind::Start,    TerrainPixelKind::End,        TerrainPixelKind::Foundation,
        TerrainPixelKind::Wall,     TerrainPixelKind::Decoration, TerrainPixelKind::Midpoint,
        TerrainPixelKind::Midpoint,
    };
    // The table above needs one entry per character, in the order of the text.
    for (int x = 0; x < image.width; ++x) {
        EXPECT_EQ(TerrainPixel::Classify(image.GetPixel(x, 0)), expected[x]) << x;
    }
    // The first two characters share a category; only IsLand tells sea from land.
    EXPECT_FALSE(TerrainPixel::IsLand(image.GetPixel(0, 0)));
    EXPECT_TRUE(TerrainPixel::IsLand(image.GetPixel(1, 0)));
    // Waypoint keys rise with the character's place in the legend.
    int previous = 0;
    // Keys must rise strictly, as the reader orders midpoints by them. Starting from 0 also
    // demands that the first key is positive.
    for (char c : TerrainTextMap::kWaypoints) {
        const int key = TerrainPixel::OrderKey(TerrainTextMap::Parse(std::string(1, c)).GetPixel(0, 0));
        EXPECT_GT(key, previous) << c;
        previous = key;
    }
}

TEST(TerrainTextMapTest, TopLineIsTheTopRowAndFormatGivesTheTextBack) {
    const std::string text = TerrainTextMap::Format(TerrainTextMap::Parse("S#\n~E\n"));
    // Format writes a line of its own before the tiles; cutting after the first line break leaves
    // the tiles alone.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "S#\n~E\n");
    const auto image = TerrainTextMap::Parse(text);
    // Row 0 is the lower line, so the end is at (1, 0) and the start at (0, 1).
    EXPECT_EQ(TerrainPixel::Classify(image.GetPixel(1, 0)), TerrainPixelKind::End);
    EXPECT_EQ(TerrainPixel::Classify(image.GetPixel(0, 1)), TerrainPixelKind::Start);
    EXPECT_EQ(TerrainTextMap::Format(image), text);
}

TEST(TerrainTextMapTest, FaultsNameTheirPlace) {
    EXPECT_EQ(ErrorOf("; only a comment\n"), "Terrain map has no tiles");
    EXPECT_EQ(ErrorOf("###\n##\n"), "Terrain map line 2 has 2 tiles, expected 3");
    EXPECT_EQ(ErrorOf("; legend\n#?#\n"), "Terrain map line 2, column 2: unknown tile '?'");

    Engine::Image odd(2, 1, Engine::Color::black());
    // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal; the FF after them is the full alpha.
    odd.SetPixel(1, 0, Engine::Color::FromBytes(10, 20, 30));
    try {
        TerrainTextMap::Format(odd);
        ADD_FAILURE() << "expected an error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(),
                     "Terrain pixel (1, 0) has colour #0A141EFF, which the text map cannot express");
    }
}

TEST(TerrainTextMapTest, EveryShippedTerrainRoundTripsExactly) {
    const auto folder = std::filesystem::path(ZENKEL_ASSETS_DIR) / "Terrains";
    // An empty folder would give no problems and pass unnoticed.
    EXPECT_FALSE(Project::TerrainFolder::Names(folder).empty());
    for (const auto& problem : Project::TerrainFolder::Check(folder)) {
        // One failure per problem, so a single run shows them all.
        ADD_FAILURE() << problem;
    }
}
