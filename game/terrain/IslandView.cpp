/*
 * Lays out island pieces for a set of land tiles. SetData puts a plane on each tile, takes the sea
 * cells beside them from Border, turns each cell's four neighbours into a kind and yaw through
 * ShorePiece, and hands the chosen prefab to Place. Edge prefabs are picked by a generator with a
 * fixed seed, so the same tiles in the same order give the same shore. Bind has to fill the prefab
 * lists before SetData, because a piece whose list is empty is skipped.
 */
#include "game/terrain/IslandView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"

namespace Project {

namespace {
using Kind = IslandView::Piece::Kind;
using Cells = std::set<std::pair<int, int>>;

Cells ToSet(const std::vector<glm::ivec2>& tiles) {
    Cells set;
    for (const auto tile : tiles) {
        set.emplace(tile.x, tile.y);
    }
    return set;
}

bool In(const Cells& cells, glm::ivec2 cell) {
    return cells.contains({cell.x, cell.y});
}
}  // namespace

void IslandView::Bind(IslandView& self, Engine::FieldReader& fields) {
    fields.Read("planePrefabs", self.planePrefabs);
    fields.Read("cornerPrefabs", self.cornerPrefabs);
    fields.Read("notchPrefabs", self.notchPrefabs);
    fields.Read("gapPrefabs", self.gapPrefabs);
    fields.Read("edgePrefabs", self.edgePrefabs);
    fields.Read("holePrefabs", self.holePrefabs);
}

// The sides form a bit code: up 8, right 4, down 2, left 1. Yaw grows by 90 as the land pattern
// turns clockwise, so an edge has land below at 0, left at 90, above at 180 and right at 270. Land
// below and left gives 2 + 1 = 0b0011, a corner at yaw 0. Only code 0, with no land on a side,
// reaches the default.
IslandView::Piece IslandView::ShorePiece(bool u, bool r, bool d, bool l) {
    const int code = (u ? 8 : 0) | (r ? 4 : 0) | (d ? 2 : 0) | (l ? 1 : 0);
    switch (code) {
        case 0b0011:
            return {Kind::Corner, 0};
        case 0b1001:
            return {Kind::Corner, 90};
        case 0b1100:
            return {Kind::Corner, 180};
        case 0b0110:
            return {Kind::Corner, 270};
        case 0b0111:
            return {Kind::Notch, 0};
        case 0b1011:
            return {Kind::Notch, 90};
        case 0b1101:
            return {Kind::Notch, 180};
        case 0b1110:
            return {Kind::Notch, 270};
        case 0b0010:
            return {Kind::Edge, 0};
        case 0b0001:
            return {Kind::Edge, 90};
        case 0b1000:
            return {Kind::Edge, 180};
        case 0b0100:
            return {Kind::Edge, 270};
        case 0b1010:
            return {Kind::Gap, 0};
        case 0b0101:
            return {Kind::Gap, 90};
        case 0b1111:
            return {Kind::Hole, 0};
        default:
            return {Kind::None, 0};
    }
}

std::vector<glm::ivec2> IslandView::Border(const std::vector<glm::ivec2>& tiles) {
    const Cells land = ToSet(tiles);
    Cells listed;
    std::vector<glm::ivec2> border;
    for (const auto tile : tiles) {
        for (const glm::ivec2 step :
             {glm::ivec2(0, 1), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(-1, 0)}) {
            const glm::ivec2 cell = tile + step;
            // The emplace drops a cell another tile has already listed; without it, a cell between
            // two land tiles would get two pieces. Cells touching land only diagonally are not
            // found.
            if (!In(land, cell) && listed.emplace(cell.x, cell.y).second) {
                border.push_back(cell);
            }
        }
    }
    return border;
}

void IslandView::SetData(const std::vector<glm::ivec2>& tiles) {
    Engine::SeededRandom random(seed);
    if (!planePrefabs.empty()) {
        for (const auto tile : tiles) {
            Place(planePrefabs[0], tile, 0.0f);
        }
    }
    const Cells land = ToSet(tiles);
    for (const auto cell : Border(tiles)) {
        const Piece piece =
            ShorePiece(In(land, cell + glm::ivec2(0, 1)), In(land, cell + glm::ivec2(1, 0)),
                       In(land, cell + glm::ivec2(0, -1)), In(land, cell + glm::ivec2(-1, 0)));
        const std::vector<std::string>* list = nullptr;
        switch (piece.kind) {
            case Kind::Corner:
                list = &cornerPrefabs;
                break;
            case Kind::Notch:
                list = &notchPrefabs;
                break;
            case Kind::Gap:
                list = &gapPrefabs;
                break;
            case Kind::Hole:
                list = &holePrefabs;
                break;
            case Kind::Edge:
                list = &edgePrefabs;
                break;
            case Kind::None:
                break;
        }
        if (!list || list->empty()) {
            continue;
        }
        // Only edges use up a random draw; other kinds take the first prefab. A draw added for
        // them, or a change in Border's order, would alter the edges that follow.
        const int index = piece.kind == Kind::Edge ? random.Next(static_cast<int>(list->size())) : 0;
        Place((*list)[index], cell, piece.yaw);
    }
}

void IslandView::Place(const std::string& prefab, glm::ivec2 address, float yaw) {
    Engine::GameObject& piece = Engine::Instantiate(prefab, &gameObject());
    piece.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(address));
    piece.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    piece.transform().SetLocalScale(glm::vec3(1.5f));
}

}  // namespace Project
