/*
 * Scans an image into tile lists and joins starts, midpoints and ends into routes. ReadByFileName
 * and ReadPng decode their input and hand it to Read, which classifies pixels, shifts the
 * addresses, splits the walkable tiles into connected areas and builds routes area by area. The
 * shift must come before the grids are made, because they are sized by the shifted maximum and
 * looked up by shifted addresses. A route holds waypoints only, not the tiles between them.
 */
#include "game/terrain/TerrainReader.h"

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/terrain/TerrainPixel.h"

namespace Project {

namespace {

using Address = glm::ivec2;

// Terrains are small: larger routes than this come from a broken or hostile image.
constexpr size_t kMaxRoutePoints = 1'000'000;

// A value per tile of the extent [0, size), so lookups by address cost the same on any terrain.
template <class T>
class TileGrid {
public:
    // A terrain with no tile that counts for the extent gives a negative size: a 10 x 10 image of
    // sea ends with (-9, -9). Clamping turns that into a grid without cells, where Get answers
    // with the fill value.
    TileGrid(Address extent, T fill)
        : size(glm::max(extent, Address{0, 0})),
          cells(static_cast<size_t>(size.x) * size.y, fill),
          outside(fill) {}

    T Get(const Address& a) const { return Inside(a) ? cells[Index(a)] : outside; }
    // Unlike Get, this does not test the range. Callers pass only walkables, starts and ends,
    // which count for the extent and so lie inside it.
    void Set(const Address& a, T value) { cells[Index(a)] = value; }

private:
    bool Inside(const Address& a) const { return a.x >= 0 && a.y >= 0 && a.x < size.x && a.y < size.y; }
    size_t Index(const Address& a) const { return static_cast<size_t>(a.y) * size.x + a.x; }

    Address size;
    std::vector<T> cells;
    T outside;
};

// One walkable tile. The neighbours are indexes into the tile list in the order of kSides, with -1
// where no walkable tile lies; starts and ends hold those beside the tile, not the tile itself.
struct TileData {
    bool done = false;
    Address address{};
    std::array<int, 4> neighbours{-1, -1, -1, -1};
    std::vector<Address> starts;
    std::vector<Address> ends;
};

// One connected group of walkable tiles. Starts and ends stand in the order the search met them,
// which EndFor relies on, and midpoints in key order.
struct AreaData {
    std::vector<Address> walkables;
    std::vector<Address> starts;
    std::vector<Address> ends;
    std::vector<Address> midpoints;
    std::vector<std::vector<Address>> routes;
};

// This order steers the search and with it the order of an area's starts and ends, so changing it
// can pair starts with other ends.
constexpr std::array<Address, 4> kSides{Address{-1, 0}, Address{1, 0}, Address{0, -1}, Address{0, 1}};

// Starts and ends are walkable too, so a tile sees one beside it both as a neighbour index and as
// an entry in its own lists. A start with no walkable tile beside it is therefore in nobody's list
// and gets no route.
std::vector<TileData> BuildTiles(const TerrainData& terrain, const TileGrid<int>& indexOf) {
    const Address extent = terrain.max + Address{1, 1};
    TileGrid<TerrainPixelKind> kindAt(extent, TerrainPixelKind::Other);
    for (const auto& a : terrain.starts) {
        kindAt.Set(a, TerrainPixelKind::Start);
    }
    for (const auto& a : terrain.ends) {
        kindAt.Set(a, TerrainPixelKind::End);
    }
    std::vector<TileData> tiles(terrain.walkables.size());
    for (size_t i = 0; i < terrain.walkables.size(); ++i) {
        TileData& tile = tiles[i];
        tile.address = terrain.walkables[i];
        for (size_t side = 0; side < kSides.size(); ++side) {
            const Address next = tile.address + kSides[side];
            tile.neighbours[side] = indexOf.Get(next);
            const TerrainPixelKind kind = kindAt.Get(next);
            if (kind == TerrainPixelKind::Start) {
                tile.starts.push_back(next);
            } else if (kind == TerrainPixelKind::End) {
                tile.ends.push_back(next);
            }
        }
    }
    return tiles;
}

// Areas of tiles joined by their sides, each listed in the order of a breadth-first search.
std::vector<std::vector<int>> SplitIntoAreas(std::vector<TileData>& tiles) {
    std::vector<std::vector<int>> areas;
    for (size_t seed = 0; seed < tiles.size(); ++seed) {
        if (tiles[seed].done) {
            continue;
        }
        // Tiles are marked when queued, not when taken out, or one reached from two sides would
        // enter the area twice. The marks stay in the list, so it can be split only once.
        tiles[seed].done = true;
        std::vector<int> area{static_cast<int>(seed)};
        std::deque<int> queue{static_cast<int>(seed)};
        while (!queue.empty()) {
            const int current = queue.front();
            queue.pop_front();
            for (int neighbour : tiles[current].neighbours) {
                if (neighbour >= 0 && !tiles[neighbour].done) {
                    tiles[neighbour].done = true;
                    area.push_back(neighbour);
                    queue.push_back(neighbour);
                }
            }
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

// Needs at least one end in the area. With three starts and three ends, starts 0 and 1 both take
// end 2, and start 2 takes end 1.
Address EndFor(const AreaData& area, size_t startIndex) {
    if (area.ends.size() == 1 || area.starts.size() == 1) {
        return area.ends.back();
    }
    // Several starts and ends: each start takes the last end that is not "its own" position,
    // so two starts and two ends cross over.
    for (size_t e = area.ends.size(); e-- > 0;) {
        if (e != startIndex) {
            return area.ends[e];
        }
    }
    return area.ends.back();
}

// Makes one route per start: the start, then the area's midpoints, then an end. Two midpoints give
// four waypoints, and Read's size count relies on this sum. An area without starts adds nothing.
void BuildRoutes(AreaData& area) {
    if (!area.starts.empty() && area.ends.empty()) {
        Engine::Log::Warning("Terrain area has starts but no end");
    }
    for (size_t k = 0; k < area.starts.size(); ++k) {
        // An area without an end is invalid terrain; its routes lead from and to (0, 0).
        const bool valid = !area.ends.empty();
        std::vector<Address> route{valid ? area.starts[k] : Address{0, 0}};
        const Address end = valid ? EndFor(area, k) : Address{0, 0};
        route.insert(route.end(), area.midpoints.begin(), area.midpoints.end());
        route.push_back(end);
        area.routes.push_back(std::move(route));
    }
}

void Shift(std::vector<Address>& list, const Address& by) {
    for (auto& a : list) {
        a -= by;
    }
}

}  // namespace

TerrainData TerrainReader::ReadByFileName(const std::string& fileName) {
    const std::string path = "Terrains/" + fileName;
    auto file = Engine::Resources::FileOf(path, ".png");
    std::error_code ec;
    // The error code form reports failure without throwing, so a missing file ends in the error
    // below that names the path.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        throw Engine::Error("Terrain image not found: " + path);
    }
    std::string error;
    auto image = Engine::Image::LoadPng(*file, &error, kMaxSide);
    if (!image) {
        throw Engine::Error("Terrain image " + path + " cannot be read: " + error);
    }
    return Read(*image);
}

TerrainData TerrainReader::ReadPng(std::span<const uint8_t> bytes, const std::string& name) {
    std::string error;
    auto image = Engine::Image::DecodePng(bytes, &error, kMaxSide);
    if (!image) {
        throw Engine::Error("Terrain image " + name + " cannot be read: " + error);
    }
    return Read(*image);
}

TerrainData TerrainReader::Read(const Engine::Image& image) {
    // Checked here as well as in the decoder, because callers can pass an image that was never
    // decoded from a PNG.
    if (image.width > kMaxSide || image.height > kMaxSide) {
        throw Engine::Error("Terrain image is " + std::to_string(image.width) + " x " +
                            std::to_string(image.height) + " tiles, larger than the " +
                            std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) + " allowed");
    }
    TerrainData terrain;
    std::vector<std::pair<int, Address>> keyed;
    // Low begins past the last pixel and high at the first, so the first counted tile lowers one
    // and raises the other as needed.
    Address low{image.width, image.height};
    Address high{0, 0};
    // The scan runs row by row from y = 0. Its order becomes the order of the tile lists, decides
    // which area comes first and settles midpoints with equal keys.
    for (int j = 0; j < image.height; ++j) {
        for (int i = 0; i < image.width; ++i) {
            const Engine::Color color = image.GetPixel(i, j);
            const Address at{i, j};
            const TerrainPixelKind kind = TerrainPixel::Classify(color);
            switch (kind) {
                case TerrainPixelKind::Midpoint:
                    keyed.emplace_back(TerrainPixel::OrderKey(color), at);
                    break;
                case TerrainPixelKind::Start:
                    terrain.starts.push_back(at);
                    break;
                case TerrainPixelKind::End:
                    terrain.ends.push_back(at);
                    break;
                case TerrainPixelKind::Foundation:
                    terrain.foundations.push_back(at);
                    break;
                case TerrainPixelKind::Wall:
                    terrain.walls.push_back(at);
                    break;
                case TerrainPixelKind::Decoration:
                    terrain.decorations.push_back(at);
                    break;
                case TerrainPixelKind::Route:
                case TerrainPixelKind::Other:
                    break;
            }
            if (TerrainPixel::IsWalkable(kind)) {
                terrain.walkables.push_back(at);
            }
            if (TerrainPixel::IsLand(color)) {
                terrain.lands.push_back(at);
            }
            if (TerrainPixel::CountsForExtent(kind)) {
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
    }
    // A stable sort keeps midpoints with the same key in scan order, so the result is the same on
    // each read.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, at] : keyed) {
        terrain.midpoints.push_back(at);
    }

    // The lists move by the same amount to stay comparable. Decorations and lands do not count for
    // the extent, so theirs may end up negative or beyond max.
    for (auto* list : {&terrain.starts, &terrain.ends, &terrain.walkables, &terrain.foundations,
                       &terrain.walls, &terrain.decorations, &terrain.midpoints, &terrain.lands}) {
        Shift(*list, low);
    }
    terrain.min = {0, 0};
    // The maximum is inclusive, hence the added one for the extent: tiles from (3, 2) to (7, 5)
    // give max (4, 3) and a 5 x 4 grid.
    terrain.max = high - low;

    const Address extent = terrain.max + Address{1, 1};
    TileGrid<int> indexOf(extent, -1);
    for (size_t i = 0; i < terrain.walkables.size(); ++i) {
        indexOf.Set(terrain.walkables[i], static_cast<int>(i));
    }
    std::vector<TileData> tiles = BuildTiles(terrain, indexOf);
    const std::vector<std::vector<int>> areaTiles = SplitIntoAreas(tiles);
    std::vector<AreaData> areas(areaTiles.size());
    // The area of each tile, and which area last took a start or end, so nothing is searched.
    std::vector<int> areaOfTile(tiles.size(), -1);
    TileGrid<int> takenBy(extent, -1);
    // A start beside three tiles of an area is listed by all three but must give one route. The
    // grid remembers who took each address; starts and ends can share it because no tile is both.
    auto takeOnce = [&takenBy](std::vector<Address>& into, const std::vector<Address>& from, int area) {
        for (const auto& a : from) {
            if (takenBy.Get(a) != area) {
                takenBy.Set(a, area);
                into.push_back(a);
            }
        }
    };
    for (size_t k = 0; k < areaTiles.size(); ++k) {
        const int areaIndex = static_cast<int>(k);
        for (int index : areaTiles[k]) {
            areaOfTile[static_cast<size_t>(index)] = areaIndex;
            areas[k].walkables.push_back(tiles[static_cast<size_t>(index)].address);
            takeOnce(areas[k].starts, tiles[static_cast<size_t>(index)].starts, areaIndex);
            takeOnce(areas[k].ends, tiles[static_cast<size_t>(index)].ends, areaIndex);
        }
    }
    // Midpoints are walkable, so each lies in exactly one area; they keep their key order.
    for (const auto& m : terrain.midpoints) {
        areas[static_cast<size_t>(areaOfTile[static_cast<size_t>(indexOf.Get(m))])].midpoints.push_back(m);
    }
    // The sum is taken before any route is built, so an oversized terrain is refused before memory
    // is spent on it. In one area, 1000 starts and 1000 midpoints give 1000 * 1002 = 1002000
    // waypoints, just over the limit.
    size_t routePoints = 0;
    for (const auto& area : areas) {
        routePoints += area.starts.size() * (area.midpoints.size() + 2);
    }
    if (routePoints > kMaxRoutePoints) {
        throw Engine::Error("Terrain routes would hold " + std::to_string(routePoints) +
                            " waypoints, more than the " + std::to_string(kMaxRoutePoints) + " allowed");
    }
    // Routes are grouped by area, so their order need not match that of terrain.starts.
    for (auto& area : areas) {
        BuildRoutes(area);
        for (auto& route : area.routes) {
            terrain.routes.push_back(std::move(route));
        }
    }

    // These cases only log a warning; the caller still gets the terrain and must cope with empty
    // lists.
    if (terrain.routes.empty()) {
        Engine::Log::Warning("Terrain contains no routes");
    }
    if (terrain.starts.empty()) {
        Engine::Log::Warning("Terrain contains no starts");
    }
    if (terrain.ends.empty()) {
        Engine::Log::Warning("Terrain contains no ends");
    }
    return terrain;
}

}  // namespace Project
