#include "game/terrain/TerrainReader.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/terrain/TerrainPixel.h"

namespace Project {

namespace {

using Address = glm::ivec2;

struct AddressLess {
    bool operator()(const Address& a, const Address& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

struct TileData {
    bool done = false;
    Address address{};
    std::array<int, 4> neighbours{-1, -1, -1, -1};
    std::vector<Address> starts;
    std::vector<Address> ends;
};

struct AreaData {
    std::vector<Address> walkables;
    std::vector<Address> starts;
    std::vector<Address> ends;
    std::vector<Address> midpoints;
    std::vector<std::vector<Address>> routes;
};

bool Contains(const std::vector<Address>& list, const Address& a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

void AppendUnique(std::vector<Address>& into, const std::vector<Address>& from) {
    for (const auto& a : from) {
        if (!Contains(into, a)) {
            into.push_back(a);
        }
    }
}

constexpr std::array<Address, 4> kSides{Address{-1, 0}, Address{1, 0}, Address{0, -1}, Address{0, 1}};

std::vector<TileData> BuildTiles(const TerrainData& terrain) {
    std::vector<TileData> tiles(terrain.walkables.size());
    std::map<Address, int, AddressLess> indexOf;
    for (size_t i = 0; i < terrain.walkables.size(); ++i) {
        tiles[i].address = terrain.walkables[i];
        indexOf.emplace(terrain.walkables[i], static_cast<int>(i));
    }
    for (auto& tile : tiles) {
        for (size_t side = 0; side < kSides.size(); ++side) {
            const Address next = tile.address + kSides[side];
            if (auto found = indexOf.find(next); found != indexOf.end()) {
                tile.neighbours[side] = found->second;
            }
            if (Contains(terrain.starts, next)) {
                tile.starts.push_back(next);
            }
            if (Contains(terrain.ends, next)) {
                tile.ends.push_back(next);
            }
        }
    }
    return tiles;
}

std::vector<std::vector<int>> SplitIntoAreas(std::vector<TileData>& tiles) {
    std::vector<std::vector<int>> areas;
    for (size_t seed = 0; seed < tiles.size(); ++seed) {
        if (tiles[seed].done) {
            continue;
        }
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
    auto image = Engine::Resources::LoadImage(path);
    if (!image) {
        throw Engine::Error("Terrain image not found: " + path);
    }
    return Read(*image);
}

TerrainData TerrainReader::Read(const Engine::Image& image) {
    TerrainData terrain;
    std::vector<std::pair<int, Address>> keyed;
    Address low{image.width, image.height};
    Address high{0, 0};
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
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, at] : keyed) {
        terrain.midpoints.push_back(at);
    }

    for (auto* list : {&terrain.starts, &terrain.ends, &terrain.walkables, &terrain.foundations,
                       &terrain.walls, &terrain.decorations, &terrain.midpoints, &terrain.lands}) {
        Shift(*list, low);
    }
    terrain.min = {0, 0};
    terrain.max = high - low;

    std::vector<TileData> tiles = BuildTiles(terrain);
    for (const auto& areaTiles : SplitIntoAreas(tiles)) {
        AreaData area;
        for (int index : areaTiles) {
            area.walkables.push_back(tiles[index].address);
            AppendUnique(area.starts, tiles[index].starts);
            AppendUnique(area.ends, tiles[index].ends);
        }
        for (const auto& m : terrain.midpoints) {
            if (Contains(area.walkables, m)) {
                area.midpoints.push_back(m);
            }
        }
        BuildRoutes(area);
        for (auto& route : area.routes) {
            terrain.routes.push_back(std::move(route));
        }
    }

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
