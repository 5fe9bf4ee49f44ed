/*
 * Gives drawn maps, hand-painted images and fixture files to the terrain reader and compares the
 * result with tiles worked out by hand. The tests follow the reader's path: pixels are sorted into
 * categories, addresses are counted from the lower left corner of the category pixels, and each
 * connected area yields one route per start, passing the midpoints in the order of their keys. A
 * map that lacks starts, ends or routes is still returned, with warnings in the log, while missing
 * or oversized images throw. Tests that expect warnings put a capturing sink in place before they
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/terrain/TerrainReader.h"
#include "game/terrain/TerrainTextMap.h"

using Project::TerrainData;
using Project::TerrainReader;
using V = glm::ivec2;

namespace {

TerrainData ReadMap(const std::string& map) {
    return TerrainReader::Read(Project::TerrainTextMap::Parse(map));
}

// Takes over the log for as long as it lives and then puts the previous sink back. The sink holds
// a pointer to this object, so the object must stay where it was made, and it must exist before
// the call whose messages are wanted.
struct LogCapture {
    std::vector<std::string> lines;
    Engine::Log::Sink previous;
    LogCapture() {
        previous =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~LogCapture() { Engine::Log::SetSink(previous); }
    // Matches a whole message, not a part of one.
    bool Has(const std::string& m) const { return std::find(lines.begin(), lines.end(), m) != lines.end(); }
};

}  // namespace

// The route names just its start and end; the two tiles between them appear in the walkables
// alone. The foundations count towards the extent, so max is in row 1.
TEST(TerrainReaderTest, SingleStraightRoadGivesOneTwoPointRoute) {
    const auto t = ReadMap(
        "FFFF\n"
        "S##E\n");
    ASSERT_EQ(t.routes.size(), 1u);
    EXPECT_EQ(t.routes[0], (std::vector<V>{{0, 0}, {3, 0}}));
    EXPECT_EQ(t.walkables.size(), 4u);
    EXPECT_EQ(t.foundations, (std::vector<V>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(t.max, V(3, 1));
}

TEST(TerrainReaderTest, SeparateAreasGiveOneRouteEachInScanOrder) {
    // Row 0 (bottom) holds the second drawn road, so its area comes first.
    const auto t = ReadMap(
        "S###E\n"
        "~~~~~\n"
        "E###S\n");
    ASSERT_EQ(t.routes.size(), 2u);
    EXPECT_EQ(t.routes[0], (std::vector<V>{{4, 0}, {0, 0}}));
    EXPECT_EQ(t.routes[1], (std::vector<V>{{0, 2}, {4, 2}}));
}

TEST(TerrainReaderTest, EndChoiceDependsOnStartsAndEnds) {
    // One start and three ends: the single route takes the last end found by the area search.
    const auto oneStart = ReadMap(
        "E#E\n"
        "S##\n"
        "~~E\n");
    ASSERT_EQ(oneStart.routes.size(), 1u);
    EXPECT_EQ(oneStart.routes[0].front(), V(0, 1));
    // The area search from (2, 0) meets the ends in the order (2, 0), (2, 2), (0, 2).
    EXPECT_EQ(oneStart.routes[0].back(), V(0, 2));

    // Two starts and two ends cross: start 1 goes to end 2, start 2 to end 1.
    const auto crossed = ReadMap(
        "S###E\n"
        "~~#~~\n"
        "E###S\n");
    // The roads meet in the middle, so this is one area with two starts. Start 1 is (4, 0) and end
    // 1 is (0, 0), both in the lowest row.
    ASSERT_EQ(crossed.routes.size(), 2u);
    const auto& r0 = crossed.routes[0];
    const auto& r1 = crossed.routes[1];
    EXPECT_EQ(r0.front(), V(4, 0));
    EXPECT_EQ(r0.back(), V(4, 2));
    EXPECT_EQ(r1.front(), V(0, 2));
    EXPECT_EQ(r1.back(), V(0, 0));
}

// The smaller key comes first: 276 at (4, 0), then 456 at (2, 0). The route so passes over (2, 0),
// turns at (4, 0) and comes back before it goes on to the end.
TEST(TerrainReaderTest, MidpointsFollowTheirKeyNotTheirPlace) {
    Engine::Image image = Project::TerrainTextMap::Parse("S#####E\n");
    image.SetPixel(2, 0, Engine::Color::FromBytes(255, 100, 100));  // key 456
    image.SetPixel(4, 0, Engine::Color::FromBytes(255, 10, 10));    // key 276
    const auto t = TerrainReader::Read(image);
    EXPECT_EQ(t.midpoints, (std::vector<V>{{4, 0}, {2, 0}}));
    ASSERT_EQ(t.routes.size(), 1u);
    EXPECT_EQ(t.routes[0], (std::vector<V>{{0, 0}, {4, 0}, {2, 0}, {6, 0}}));
    // Midpoints, start and end are walkable too, so all seven tiles count.
    EXPECT_EQ(t.walkables.size(), 7u);
}

// The route lists its start, the waypoints 0, 1 and 2, and its end. Plain road such as (0, 2) is
// left out.
TEST(TerrainReaderTest, WaypointCharactersOrderTheRoute) {
    const auto t = ReadMap(
        "1##2\n"
        "#~~#\n"
        "0~~E\n"
        "S~~~\n");
    ASSERT_EQ(t.routes.size(), 1u);
    EXPECT_EQ(t.routes[0], (std::vector<V>{{0, 0}, {0, 1}, {0, 3}, {3, 3}, {3, 1}}));
}

TEST(TerrainReaderTest, TransparentAndDecorationPixelsAreLandOutsideTheExtent) {
    Engine::Image image = Project::TerrainTextMap::Parse(
        "~~~~~~~\n"
        "~~~S#E~\n"
        "~~~~~~~\n"
        "~~~~~~~\n");
    // Outside the extent, so it does not move the origin: (0, 0) less (3, 2) gives the address
    // (-3, -2).
    image.SetPixel(0, 0, Engine::Color::FromBytes(255, 255, 0));  // decoration
    // Ends up at (3, 1), beyond max, which stays at (2, 0).
    image.SetPixel(6, 3, Engine::Color::clear());                 // plain land
    const auto t = TerrainReader::Read(image);
    // Category pixels start at column 3 and row 2.
    EXPECT_EQ(t.starts, (std::vector<V>{{0, 0}}));
    EXPECT_EQ(t.ends, (std::vector<V>{{2, 0}}));
    EXPECT_EQ(t.min, V(0, 0));
    EXPECT_EQ(t.max, V(2, 0));
    EXPECT_EQ(t.decorations, (std::vector<V>{{-3, -2}}));
    // Lands hold the road tiles and the decoration as well as plain land, lowest row first.
    EXPECT_EQ(t.lands, (std::vector<V>{{-3, -2}, {0, 0}, {1, 0}, {2, 0}, {3, 1}}));
}

TEST(TerrainReaderTest, MissingPiecesAreWarnedAndTheTerrainStillReturned) {
    LogCapture log;
    const auto t = ReadMap("###E\n");
    EXPECT_TRUE(t.routes.empty());
    EXPECT_TRUE(log.Has("Terrain contains no starts"));
    EXPECT_TRUE(log.Has("Terrain contains no routes"));
    EXPECT_FALSE(log.Has("Terrain contains no ends"));
}

TEST(TerrainReaderTest, StartWithoutEndLeadsFromAndToOrigin) {
    LogCapture log;
    // The start is the leftmost category pixel and becomes (0, 0), the same address that closes
    // the route when no end exists. The waypoint moves from column 3 to 2.
    const auto t = ReadMap("~S#0#\n");
    ASSERT_EQ(t.routes.size(), 1u);
    EXPECT_EQ(t.routes[0], (std::vector<V>{{0, 0}, {2, 0}, {0, 0}}));
    EXPECT_TRUE(log.Has("Terrain contains no ends"));
}

TEST(TerrainReaderTest, ReadsByFileNameAndNamesAMissingImage) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/terrain");
    const auto t = TerrainReader::ReadByFileName("crossing");
    EXPECT_EQ(t.routes.size(), 2u);
    // Reading the same file twice must give equal terrains.
    EXPECT_EQ(t, TerrainReader::ReadByFileName("crossing"));
    try {
        TerrainReader::ReadByFileName("no such map");
        // Reached only when nothing was thrown; without it a reader that accepts the name would
        // pass.
        ADD_FAILURE() << "expected an error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Terrain image not found: Terrains/no such map");
    }
    try {
        // The image itself is refused while it is being loaded, so the message differs from the
        // reader's own size limit in the next test.
        TerrainReader::ReadByFileName("wide");
        ADD_FAILURE() << "expected an error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(
            e.what(),
            "Terrain image Terrains/wide cannot be read: the image is 257 x 1, larger than the 256 x 256 "
            "allowed");
    }
    // Later tests in the same process expect the shipped assets as root.
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
}

TEST(TerrainReaderTest, RefusesTerrainsTooLargeToBeMaps) {
    struct Case {
        Engine::Image image;
        const char* message;
    };
    // Every start of an area walks through every midpoint: 256 starts by 65,280 midpoints.
    Engine::Image crowded(256, 256, Engine::Color::FromBytes(255, 100, 100));
    // Turns one row into starts, which leaves 65,536 - 256 = 65,280 midpoints. Each of the 256
    // routes holds these and its two end points: 256 x 65,282 = 16,712,192.
    for (int x = 0; x < 256; ++x) {
        crowded.SetPixel(x, 0, Engine::Color(1, 0, 0, 1));
    }
    const Case cases[] = {
        {Engine::Image(257, 1, Engine::Color(1, 0, 0, 1)),
         "Terrain image is 257 x 1 tiles, larger than the 256 x 256 allowed"},
        {crowded, "Terrain routes would hold 16712192 waypoints, more than the 1000000 allowed"},
    };
    for (const auto& c : cases) {
        try {
            TerrainReader::Read(c.image);
            ADD_FAILURE() << "expected " << c.message;
        } catch (const Engine::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The largest terrain of start tiles is still read, one route per start.
    LogCapture log;
    // Exactly 256 x 256 is still allowed. With no midpoints each route has two points, 131,072 in
    // all and well under the limit. The capture above takes the warning about missing ends.
    EXPECT_EQ(TerrainReader::Read(Engine::Image(256, 256, Engine::Color(1, 0, 0, 1))).routes.size(), 65536u);
}
