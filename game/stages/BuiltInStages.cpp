/*
 * Holds the hand-written stages as a table and turns each row into a GameContext. CreateExercises
 * and CreateExperiments both go through Create, which copies a Definition into a fresh context, so
 * every call gives new objects. GameContext calls each of them once and keeps the result, which
 * means later changes to an entry last for the rest of the run. The order of the rows matters,
 * because exercises are picked by index.
 */
#include "game/stages/BuiltInStages.h"

#include <initializer_list>
#include <string>

#include "game/stages/GameContext.h"
#include "game/stages/WaveGroupData.h"

namespace Project {

namespace {

using E = EnemyKind;
using T = TowerKind;
using K = SkillKind;

// One row of enemies; the four values go to WaveGroupData in this order.
struct Group {
    EnemyKind kind;
    int quantity;
    float interval;
    int route;
};

// Rows are filled by position, so the field order is part of the table's format. Life and money
// are neighbouring ints: swapping them in a row would still compile.
struct Definition {
    const char* title;
    const char* terrainFile;
    TerrainTheme theme;
    std::pair<int, int> zoom;
    int life;
    int money;
    std::vector<TowerStockData> units;
    std::vector<SkillData> skills;
    // All groups form a single wave.
    std::vector<Group> groups;
};

// Builds a context from one row. The constructor has already given it a default unit stock and an
// analytics manager; the stock is replaced by the row's units, the manager stays.
std::shared_ptr<GameContext> Create(const Definition& d) {
    auto context = std::make_shared<GameContext>(false);
    context->category = StageCategory::Exercise;
    context->difficulty = -1;
    context->title = d.title;
    context->terrainFile = d.terrainFile;
    context->terrainTheme = d.theme;
    context->cameraZoomValue = d.zoom;
    context->life = d.life;
    context->money = d.money;
    context->availableTowers = d.units;
    context->skills = d.skills;
    // Without groups the waves member is left as the constructor made it, instead of being set to
    // an empty list. The experiment relies on this and gets a blueprint in its place.
    if (!d.groups.empty()) {
        WaveList waves;
        for (const auto& g : d.groups) {
            waves.push_back(std::make_shared<WaveGroupData>(g.kind, g.quantity, g.interval, g.route));
        }
        context->waves = std::move(waves);
    }
    return context;
}

// Camera zoom pairs for the table; only the first number differs between the two.
constexpr std::pair<int, int> kNear{40, 30};
constexpr std::pair<int, int> kFar{45, 30};

// Shared by exercises 9 and 10, so an edit changes both: 5 + 1 + 10 + 2 = 18 enemies in four
// groups. The vector is filled during static initialization, so CreateExercises must not be called
// from another file's static initializer.
const std::vector<Group> kExercise9Waves{{E::Zenkel, 5, 1.0f, 0},
                                         {E::ZenkelElite, 1, 1.0f, 1},
                                         {E::Dish, 10, 1.0f, 0},
                                         {E::ZenkelElite, 2, 1.0f, 1}};

}  // namespace

std::vector<std::shared_ptr<GameContext>> BuiltInStages::CreateExercises() {
    const TerrainTheme plain = TerrainTheme::Plain;
    // The position in this list is the exercise's level, so new rows belong at the end.
    // ExserciseGenerator steps back by ten for higher levels, which needs at least ten rows to
    // keep the index from going negative; with these twelve, level 12 comes back to row 2 and rows
    // 0 and 1 are not repeated.
    const std::vector<Definition> definitions{
        {"Exercise 0", "exercise-0", plain, kNear, 1, 500, {{T::Cannon, 1}}, {}, {{E::Zenkel, 1, 1.0f, -1}}},
        {"Exercise 1",
         "exercise-1",
         plain,
         kNear,
         1,
         900,
         {{T::Cannon, 3}},
         {{K::TomatoCart, 1}, {K::TomatoBomb, 1}, {K::TomatoShower, 1}},
         {{E::Zenkel, 10, 1.0f, -1}}},
        {"Exercise 2",
         "exercise-2",
         plain,
         kNear,
         1,
         1500,
         {{T::Warrior, 3}, {T::Cannon, 3}},
         {{K::TomatoCart, 1}, {K::TomatoBomb, 1}, {K::TomatoShower, 1}},
         {{E::Zenkel, 20, 0.65f, -1}}},
        {"Exercise 3",
         "exercise-3",
         TerrainTheme::Ice,
         kNear,
         1,
         1100,
         {{T::Warrior, 1}, {T::Cannon, 2}},
         {{K::TomatoCart, 3}, {K::TomatoBomb, 1}, {K::TomatoShower, 1}},
         {{E::Zenkel, 5, 0.65f, -1},
          {E::Dish, 5, 0.3f, -1},
          {E::Zenkel, 5, 0.65f, -1},
          {E::Dish, 5, 0.3f, -1}}},
        {"Exercise 4", "exercise-4", plain, kNear, 1, 500, {{T::Sniper, 1}}, {}, {{E::Zenkel, 2, 2.0f, 0}}},
        {"Exercise 5",
         "exercise-5",
         plain,
         kNear,
         1,
         1500,
         {{T::Warrior, 1}, {T::Sniper, 1}, {T::Sprinkler, 1}},
         {{K::TomatoCart, 10}},
         {{E::ZenkelFrag, 2, 1.0f, 0}}},
        {"Exercise 6",
         "exercise-6",
         plain,
         kNear,
         3,
         1000,
         {{T::Warrior, 1}, {T::Sniper, 1}, {T::Sprinkler, 1}},
         {{K::TomatoCart, 5}},
         {{E::Zenkel, 20, 1.0f, 0}}},
        {"Exercise 7",
         "exercise-7",
         plain,
         kNear,
         1,
         1000,
         {{T::Warrior, 1}, {T::Sniper, 1}, {T::Sprinkler, 1}},
         {{K::TomatoCart, 2}, {K::TomatoBomb, 2}},
         {{E::Zenkel, 6, 1.0f, 0},
          {E::ZenkelFrag, 1, 1.0f, 1},
          {E::Zenkel, 6, 1.0f, 0},
          {E::ZenkelFrag, 1, 1.0f, 1}}},
        {"Exercise 8",
         "exercise-8",
         plain,
         kNear,
         3,
         1000,
         {{T::Cannon, 1}, {T::Warrior, 1}, {T::Sniper, 1}, {T::Sprinkler, 1}},
         {{K::TomatoBomb, 3}, {K::TomatoShower, 3}},
         {{E::Zenkel, 5, 1.0f, 0},
          {E::Zenkel, 5, 1.0f, 1},
          {E::Zenkel, 5, 1.0f, 0},
          {E::ZenkelFrag, 3, 1.0f, 0}}},
        {"Exercise 9",
         "exercise-9",
         plain,
         kFar,
         3,
         1000,
         {{T::Cannon, 1}, {T::Warrior, 1}, {T::Sniper, 1}},
         {{K::TomatoBomb, 3}, {K::TomatoShower, 1}},
         kExercise9Waves},
        {"Exercise 10",
         "exercise-10",
         plain,
         kFar,
         3,
         1000,
         {{T::Cannon, 1}, {T::Warrior, 1}, {T::Sniper, 1}},
         {{K::TomatoBomb, 3}, {K::TomatoShower, 3}},
         kExercise9Waves},
        {"Exercise 11",
         "exercise-11",
         plain,
         kFar,
         3,
         1500,
         {{T::Cannon, 1}, {T::Warrior, 1}, {T::Sniper, 1}, {T::Sprinkler, 1}},
         {{K::TomatoBomb, 3}, {K::TomatoShower, 3}},
         {{E::ZenkelSpeed, 1, 1.0f, 0},
          {E::Zenkel, 5, 1.0f, 0},
          {E::Egg, 20, 0.2f, 0},
          {E::ZenkelElite, 2, 0.2f, 0},
          {E::ZenkelFrag, 2, 1.0f, 0}}},
    };
    // The contexts take copies of the row's data, so they do not depend on the local table once it
    // is gone.
    std::vector<std::shared_ptr<GameContext>> list;
    for (const auto& d : definitions) {
        list.push_back(Create(d));
    }
    // Marks exercise 0 as the tutorial; a row put in front of it would take over the flag.
    list.front()->tutorial = true;
    return list;
}

// The experiment has life and money of 10000 each, and no skills or groups.
std::vector<std::shared_ptr<GameContext>> BuiltInStages::CreateExperiments() {
    auto experiment = Create({"Experiment 0",
                              "experiment-0",
                              TerrainTheme::Plain,
                              kNear,
                              10000,
                              10000,
                              {{T::Cannon, 3}, {T::Warrior, 3}},
                              {},
                              {}});
    // Set after Create because a Definition has no field for a blueprint.
    experiment->blueprint = Blueprint(1, 5, 10, 1.0f);
    return {experiment};
}

}  // namespace Project
