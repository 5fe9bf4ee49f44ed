/*
 * Builds a repeatable crowded board and advances it one fixed step at a time, timing each stage.
 * The constructor lays out the tiles, fills the scene with walls, enemies, units, hitters and
 * projectiles, and then runs warm-up steps. Each later step moves the crowd, rebuilds due fans,
 * steps physics, casts rays and tests projectiles, in that order, and appends one figure per
 * stage. All random draws share one seeded generator, so adding or reordering a draw changes
 * everything drawn after it.
 */
#pragma once

// The S2 board shared by the benchmarks: 1,000 enemies walking a 30 x 20 board with walls, 100 units
// casting 12 rays each every half second, 300 projectiles doing overlap queries and 40 fan hitters
// as triggers.
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace S2 {

using namespace Engine;

using Clock = std::chrono::steady_clock;
constexpr float step = 0.02f;
constexpr int enemyCount = 1000;
constexpr int unitCount = 100;
constexpr int projectileCount = 300;
constexpr int hitterCount = 40;
constexpr int raysPerUnit = 12;
constexpr int stepsPerVolley = 25;  // half a second of fixed steps

// Tiles are 1.5 units apart and the tile's y becomes the world's z: tile (4, 2) lies at (6, 0, 3).
inline glm::vec3 World(const glm::ivec2& tile) {
    return {static_cast<float>(tile.x) * 1.5f, 0, static_cast<float>(tile.y) * 1.5f};
}

inline double Micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Counts trigger callbacks so the delivery is part of the cost.
class HitCounter : public Component {
public:
    int hits = 0;
    void OnTriggerEnter(Collider&) override { ++hits; }
    void OnTriggerStay(Collider&) override { ++hits; }
};

struct Board {
    std::vector<glm::ivec2> route;
    std::vector<glm::ivec2> walls;
    std::vector<glm::ivec2> foundations;
};

// A road snaking over the board in rows 1, 5, 9, 13 and 17, walls between the rows, units beside the road.
inline Board MakeBoard() {
    Board board;
    const int rows[] = {1, 5, 9, 13, 17};
    // Even rows run from x 1 to 28 and odd rows back, so each row starts where the link from the
    // last one arrives. Five rows of 28 and four links of 3 make an unbroken route of 152 tiles.
    for (int r = 0; r < 5; ++r) {
        const bool leftToRight = r % 2 == 0;
        for (int i = 0; i < 28; ++i) {
            board.route.emplace_back(leftToRight ? 1 + i : 28 - i, rows[r]);
        }
        if (r < 4) {
            const int x = leftToRight ? 28 : 1;
            for (int y = rows[r] + 1; y < rows[r + 1]; ++y) {
                board.route.emplace_back(x, y);
            }
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int x = 3; x <= 26; ++x) {
            board.walls.emplace_back(x, rows[r] + 2);
        }
    }
    // Each row offers 26 places, so the first three give 78 and the fourth the last 22, ending at
    // tile (23, 14). The x range keeps clear of the linking tiles at 1 and 28.
    for (int r = 0; r < 5 && board.foundations.size() < unitCount; ++r) {
        for (int x = 2; x <= 27 && board.foundations.size() < unitCount; x += 1) {
            board.foundations.emplace_back(x, rows[r] + (r < 4 ? 1 : -1));
        }
    }
    return board;
}

struct Enemy {
    NavMeshAgent* agent;
    // Index in the route of the tile being walked to. It stays between 1 and the last index, since
    // tile 0 is only a starting point.
    size_t next;
};

struct Projectile {
    glm::vec3 position;
    glm::vec3 velocity;
};

class Scenario {
public:
    Scenario() : board(MakeBoard()), random(7) {
        PhysicsSystem::Reset();
        Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
        Physics::IgnoreLayerCollision(Layers::Wall, Layers::Wall);
        // The surface comes from the route tiles alone; the walls added below exist as colliders.
        NavMeshSurface::Build(board.route);
        for (const auto& tile : board.walls) {
            GameObject& wall = GameObject::Create("Wall");
            wall.layer = Layers::Wall;
            wall.transform().SetPosition(World(tile) + glm::vec3(0, 1, 0));
            wall.AddComponent<BoxCollider>().SetSize({1.5f, 2, 1.5f});
        }
        for (int i = 0; i < enemyCount; ++i) {
            // Spreads the enemies evenly along the route. With 152 tiles, enemy 500 starts at 500
            // * 151 / 1000 = 75 and the last at 150, so at + 1 is always a valid index.
            const size_t at = static_cast<size_t>(i) * (board.route.size() - 1) / enemyCount;
            GameObject& object = GameObject::Create("Enemy");
            object.layer = Layers::Enemy;
            object.tag = "Enemy";
            const glm::vec3 jitter(random.NextDouble() - 0.5, 0, random.NextDouble() - 0.5);
            object.transform().SetPosition(World(board.route[at]) + jitter * 0.6f);
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetCenter({0, 0.8f, 0});
            capsule.SetRadius(0.35f);
            capsule.SetHeight(1.6f);
            auto& agent = object.AddComponent<NavMeshAgent>();
            agent.SetRadius(0.35f);
            agent.SetSpeed(1.5f + static_cast<float>(random.NextDouble()));
            enemies.push_back({&agent, at + 1});
            agent.SetDestination(World(board.route[at + 1]));
        }
        for (const auto& tile : board.foundations) {
            GameObject& unit = GameObject::Create("Unit");
            unit.layer = Layers::Tower;
            unit.transform().SetPosition(World(tile));
            auto& capsule = unit.AddComponent<CapsuleCollider>();
            capsule.SetCenter({0, 1, 0});
            units.push_back(&unit.transform());
        }
        for (int i = 0; i < hitterCount; ++i) {
            GameObject& hitter = GameObject::Create("Hitter");
            const glm::ivec2 tile = board.foundations[static_cast<size_t>(i) * unitCount / hitterCount];
            hitter.transform().SetPosition(World(tile));
            auto& mesh = hitter.AddComponent<MeshCollider>();
            mesh.SetIsTrigger(true);
            hitter.AddComponent<HitCounter>();
            hitters.push_back(&mesh);
            BuildFan(mesh);
        }
        for (int i = 0; i < projectileCount; ++i) {
            projectiles.push_back(NewProjectile(i));
        }
        // Let the crowd spread out and every path settle before measuring.
        for (int i = 0; i < 200; ++i) {
            Step(i);
        }
    }

    // The enemy, unit and hitter lists hold plain pointers into the scene, so they dangle once it
    // is cleared and must not be read afterwards.
    ~Scenario() {
        Scene::Current().Clear();
        PhysicsSystem::Reset();
    }

    // The index sets which hitters rebuild and which units fire, so callers should raise it by one
    // per call to keep the load even.
    void Step(int index) {
        const auto start = Clock::now();
        NavMeshSurface::Update(step);
        for (auto& enemy : enemies) {
            glm::vec3 at = enemy.agent->transform().position();
            glm::vec3 to = enemy.agent->destination();
            if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(to.x, to.z)) < 0.3f) {
                // Past the last tile the enemy is warped back to tile 0 and heads for tile 1, so
                // the number walking stays constant.
                if (++enemy.next == board.route.size()) {
                    enemy.next = 1;
                    enemy.agent->Warp(World(board.route[0]));
                }
                enemy.agent->SetDestination(World(board.route[enemy.next]));
            }
        }
        const auto navigated = Clock::now();
        // Hitters swing: each rebuilds its fan once a second and turns with its unit.
        for (size_t i = 0; i < hitters.size(); ++i) {
            // The offset i * 50 / 40 differs for each hitter, so at most one rebuilds in a step.
            // Hitter 4 has offset 5 and is due at index 45, then 95. This work falls inside the
            // physics figure.
            if ((static_cast<size_t>(index) + i * 50 / hitters.size()) % 50 == 0) {
                hitters[i]->transform().SetEulerAngles({0, static_cast<float>(random.Next(360)), 0});
                BuildFan(*hitters[i]);
            }
        }
        PhysicsWorld::Instance().Step(step);
        const auto stepped = Clock::now();
        const uint32_t targets = LayerMask::GetMask({"Enemy", "Wall"});
        // Spreads the volleys over 25 steps: index 3 fires units 3, 28, 53 and 78, which makes 48
        // rays in every step.
        for (size_t u = static_cast<size_t>(index % stepsPerVolley); u < units.size(); u += stepsPerVolley) {
            const glm::vec3 base = units[u]->position();
            for (int k = 0; k < raysPerUnit; ++k) {
                // One ray per 30 degree sector with a random offset inside it: k = 2 starts at 60
                // degrees.
                const float angle = glm::radians(30.0f * static_cast<float>(k) +
                                                 30.0f * static_cast<float>(random.NextDouble()));
                const glm::vec3 d(std::cos(angle), 0, std::sin(angle));
                auto hit =
                    Physics::Raycast(base + 0.75f * d + glm::vec3(0, 0.5f, 0), 0.75f * d, 4.5f, targets);
                rayHits += hit ? 1 : 0;
            }
        }
        const auto cast = Clock::now();
        for (size_t i = 0; i < projectiles.size(); ++i) {
            Projectile& shot = projectiles[i];
            // A shot moves 12 * 0.02 = 0.24 units a step, less than the query radius of 0.3, so
            // successive spheres overlap and leave no gap along the path.
            shot.position += shot.velocity * step;
            Physics::OverlapSphere(shot.position, 0.3f, found);
            overlapHits += found.size();
            // A shot that touched something or left the area is replaced in its slot, which holds
            // the number of queries per step at 300.
            if (!found.empty() || std::fabs(shot.position.x) > 50 || std::fabs(shot.position.z) > 40) {
                shot = NewProjectile(static_cast<int>(i) + index);
            }
        }
        const auto overlapped = Clock::now();
        // The stages share their boundary timestamps, so the four parts add up to the total, apart
        // from rounding.
        nav.push_back(Micros(start, navigated));
        physics.push_back(Micros(navigated, stepped));
        rays.push_back(Micros(stepped, cast));
        overlaps.push_back(Micros(cast, overlapped));
        total.push_back(Micros(start, overlapped));
    }

    // Drops the timings only. The ray, overlap and trigger counts run on and include the warm-up
    // steps.
    void ClearFigures() {
        for (auto* list : {&nav, &physics, &rays, &overlaps, &total}) {
            list->clear();
        }
    }

    // Trigger callbacks the fans received, to check that faster pair tests find the same contacts.
    int TriggerHits() const {
        int sum = 0;
        for (const MeshCollider* hitter : hitters) {
            // Relies on every hitter carrying a HitCounter, because the result is used without a
            // null check.
            sum += hitter->GetComponent<HitCounter>()->hits;
        }
        return sum;
    }

    std::vector<double> nav, physics, rays, overlaps, total;
    size_t rayHits = 0, overlapHits = 0;

private:
    // Makes 20 separate triangles of 3 degrees each, covering -300 to -240 degrees: a 60 degree
    // fan of radius 3 centred on +z. Each triangle gets its own random height. Taking the larger
    // angle first makes the faces point up.
    void BuildFan(MeshCollider& mesh) {
        const float radius = 3.0f;
        // Reused so the benchmark's own fan building allocates nothing once warm.
        vertices.clear();
        indices.clear();
        for (int k = -100; k < -80; ++k) {
            const float y = 0.1f + 0.9f * static_cast<float>(random.NextDouble());
            const auto first = static_cast<uint32_t>(vertices.size());
            const float a0 = glm::radians(3.0f * static_cast<float>(k + 1));
            const float a1 = glm::radians(3.0f * static_cast<float>(k));
            vertices.insert(vertices.end(), {{0, y, 0},
                                             {radius * std::cos(a0), y, radius * std::sin(a0)},
                                             {radius * std::cos(a1), y, radius * std::sin(a1)}});
            indices.insert(indices.end(), {first, first + 1, first + 2});
        }
        mesh.SetMesh(vertices, indices);
    }

    // The seed picks the starting foundation, wrapping round, and a random route tile gives the
    // aim. From tile (2, 2) to (6, 5) the offset is (6, 0, 4.5) with length 7.5, so the velocity
    // is (9.6, 0, 7.2). The fallback avoids dividing by a zero length.
    Projectile NewProjectile(int seed) {
        const glm::ivec2 from = board.foundations[static_cast<size_t>(seed) % board.foundations.size()];
        const glm::ivec2 to = board.route[random.Next(static_cast<int>(board.route.size()))];
        glm::vec3 direction = World(to) - World(from);
        direction.y = 0;
        const float length = glm::length(direction);
        return {World(from) + glm::vec3(0, 0.8f, 0),
                length > 0 ? direction / length * 12.0f : glm::vec3(12, 0, 0)};
    }

    Board board;
    SeededRandom random;
    std::vector<Enemy> enemies;
    std::vector<Transform*> units;
    std::vector<MeshCollider*> hitters;
    std::vector<Projectile> projectiles;
    std::vector<Collider*> found;
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace S2
