#include "game/battle/Autoplay.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "game/battle/AutoplayPlan.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/SupporterMaster.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerMaster.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

namespace {
constexpr long long decisionSteps = 10;
constexpr int actionsPerDecision = 6;
constexpr long long skillPauseSteps = 100;
constexpr int crowdForSkills = 6;
constexpr float carefulReserve = 0.2f;
constexpr int farmsAtMost = 2;
constexpr int camoWatchers = 3;
constexpr int farmAfterUnits = 5;

std::string Text(int number) {
    return std::to_string(number);
}

struct Choice {
    enum class Kind { Build, Upgrade } kind = Kind::Build;
    TowerKind unit = TowerKind::Warrior;
    glm::ivec2 address{0, 0};
    int cost = 0;
    float worth = 0.0f;
};

// What the bot knows of one battle: its own moves, kept from the commands the battle accepted.
class Game {
public:
    Game(GameView& battle, Autoplay::Strength strength)
        : battle(battle), strength(strength), plan(battle.Terrain()) {
        for (const auto& stock : battle.Context().availableTowers) {
            stocks[stock.towerKind] = stock.quantity;
        }
        for (const auto& skill : battle.Context().skills) {
            skills[skill.skillKind] += skill.quantity;
        }
        lastLife = battle.Life.Value();
    }

    GameView& battle;

    void Decide(long long step) {
        if (!spedUp) {
            spedUp = true;
            Run("speed", {"5"});
        }
        const GameState state = battle.State.Value();
        if (state == GameState::Interval) {
            Spend();
            SellFarmsLate();
            Run("start-wave", {});
        } else if (state == GameState::Wave) {
            if (strength == Autoplay::Strength::Strong) {
                Spend();
            }
            UseSkills(step);
        }
        lastLife = battle.Life.Value();
    }

private:
    bool Strong() const { return strength == Autoplay::Strength::Strong; }

    bool Run(const std::string& name, const BattleCommandQueue::Arguments& arguments) {
        return static_cast<bool>(BattleCommandQueue::Run(name, arguments));
    }

    int Coins() const { return battle.Money.Value(); }
    int WavesLeft() const { return battle.TotalWaves() - battle.WaveIndex.Value(); }

    bool InStock(TowerKind kind) const {
        auto found = stocks.find(kind);
        return found != stocks.end() && found->second != 0 && !Master::IsBlockedTower(kind);
    }

    bool IsFarm(TowerKind kind) const {
        return dynamic_cast<const SupporterMaster*>(&Master::GetITowerMaster(kind)) != nullptr;
    }

    std::vector<glm::ivec2> EmptyFoundations() const {
        std::vector<glm::ivec2> empty;
        for (glm::ivec2 address : battle.Terrain().foundations) {
            if (!units.count(Key(address)) && !refused.count(Key(address))) {
                empty.push_back(address);
            }
        }
        return empty;
    }

    static std::pair<int, int> Key(glm::ivec2 address) { return {address.x, address.y}; }

    int CombatUnits() const {
        int count = 0;
        for (const auto& [key, unit] : units) {
            count += IsFarm(unit) ? 0 : 1;
        }
        return count;
    }

    // In the wave about to come (or being played): a unit bought for camouflage long before it comes
    // is a unit that did not shoot meanwhile.
    bool CamoComing() const {
        for (const WaveUnitData& unit : battle.Enemies().QueuedUnits()) {
            const auto master = Master::GetEnemyMaster(unit.kind);
            if (master && master->camo) {
                return true;
            }
        }
        return false;
    }

    // Camouflaged enemies walk past units that cannot see them: the first few that can are worth more.
    float CamoBonus(TowerKind kind) const {
        if (!CamoComing() || !AutoplayPlan::SeesCamouflage(kind)) {
            return 1.0f;
        }
        int seeing = 0;
        for (const auto& [key, unit] : units) {
            seeing += AutoplayPlan::SeesCamouflage(unit) ? 1 : 0;
        }
        return seeing < camoWatchers ? 4.0f : 1.0f;
    }

    std::vector<Choice> Choices() const {
        std::vector<Choice> choices;
        const auto empty = EmptyFoundations();
        bool goodSpotLeft = false;
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || IsFarm(kind)) {
                continue;
            }
            const int cost = Master::GetITowerMaster(kind).cost;
            for (glm::ivec2 address : empty) {
                const float worth = plan.Worth(kind, address, cost) * CamoBonus(kind);
                if (worth > 0.0f) {
                    goodSpotLeft = true;
                    choices.push_back({Choice::Kind::Build, kind, address, cost, worth});
                }
            }
        }
        // The careful player widens what it has only once the route is covered.
        if (Strong() || !goodSpotLeft) {
            for (const auto& [key, kind] : units) {
                const glm::ivec2 address(key.first, key.second);
                const float now = plan.Worth(kind, address, 1);
                for (TowerKind next : Master::GetITowerMaster(kind).successors) {
                    if (Master::IsBlockedTower(next)) {
                        continue;
                    }
                    const int cost = Master::GetITowerMaster(next).cost;
                    const float gain =
                        (plan.Worth(next, address, 1) - now) / static_cast<float>(std::max(cost, 1));
                    if (gain > 0.0f) {
                        choices.push_back({Choice::Kind::Upgrade, next, address, cost, gain});
                    }
                }
            }
        }
        // Best worth first; ties by address and kind, so the order never depends on the map's.
        std::sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
            if (a.worth != b.worth) {
                return a.worth > b.worth;
            }
            if (a.address.x != b.address.x || a.address.y != b.address.y) {
                return a.address.x != b.address.x ? a.address.x < b.address.x : a.address.y < b.address.y;
            }
            return static_cast<int>(a.unit) < static_cast<int>(b.unit);
        });
        return choices;
    }

    void Spend() {
        if (Strong()) {
            BuildFarm();
        }
        for (int action = 0; action < actionsPerDecision; ++action) {
            const int reserve = Strong() || units.empty()
                                    ? 0
                                    : static_cast<int>(static_cast<float>(Coins()) * carefulReserve);
            const auto choices = Choices();
            // The best choice the coins cover. The strong player saves for a clearly better one that
            // is nearly in reach rather than spend on less.
            const Choice* pick = nullptr;
            for (const Choice& choice : choices) {
                if (choice.cost <= Coins() - reserve) {
                    pick = &choice;
                    break;
                }
            }
            if (pick && Strong() && pick != &choices.front() && choices.front().cost <= Coins() * 3 / 2 &&
                choices.front().worth > 1.5f * pick->worth) {
                return;
            }
            if (!pick || !Apply(*pick)) {
                return;
            }
        }
    }

    bool Apply(const Choice& choice) {
        const std::string x = Text(choice.address.x), y = Text(choice.address.y);
        const std::string name = EnumToString(choice.unit);
        if (choice.kind == Choice::Kind::Build) {
            if (!Run("build", {name, x, y})) {
                refused.insert(Key(choice.address));
                return false;
            }
            --stocks[choice.unit];
            if (stocks[choice.unit] < -1) {
                stocks[choice.unit] = -1;
            }
            original[Key(choice.address)] = choice.unit;
        } else if (!Run("upgrade", {x, y, name})) {
            return false;
        }
        units[Key(choice.address)] = choice.unit;
        spent[std::string(TowerFamilyName(choice.unit))] += choice.cost;
        Aim(choice.unit, choice.address);
        return true;
    }

    void Aim(TowerKind kind, glm::ivec2 address) {
        if (auto target = plan.FixedTarget(kind, address)) {
            const auto* unit = dynamic_cast<const TowerMaster*>(&Master::GetITowerMaster(kind));
            if (unit && (unit->targetMethod == TargetMethod::FixedPosition ||
                         unit->targetMethod == TargetMethod::FixedDirection)) {
                Run("target", {Text(address.x), Text(address.y), Text(target->x), Text(target->y)});
            }
        }
    }

    // A farm on the foundation that reaches least of the route, while there are waves to pay it back.
    void BuildFarm() {
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || !IsFarm(kind) || farms >= farmsAtMost) {
                continue;
            }
            const auto& master = dynamic_cast<const SupporterMaster&>(Master::GetITowerMaster(kind));
            // Only once the route is held: coins in a farm at the start are coins not shooting.
            if (master.earnings <= 0 || master.cost > Coins() / 3 || CombatUnits() < farmAfterUnits ||
                WavesLeft() <= master.cost / master.earnings + 2) {
                continue;
            }
            auto empty = EmptyFoundations();
            if (empty.empty()) {
                return;
            }
            auto least = std::min_element(empty.begin(), empty.end(), [this](glm::ivec2 a, glm::ivec2 b) {
                return plan.Coverage(a, 6.0f) < plan.Coverage(b, 6.0f);
            });
            if (Run("build", {EnumToString(kind), Text(least->x), Text(least->y)})) {
                units[Key(*least)] = kind;
                original[Key(*least)] = kind;
                spent[std::string(TowerFamilyName(kind))] += master.cost;
                ++farms;
            }
            return;
        }
    }

    // Near the end a farm earns too little to keep its foundation from a unit.
    void SellFarmsLate() {
        if (!Strong() || WavesLeft() > 2 || !EmptyFoundations().empty()) {
            return;
        }
        for (auto it = units.begin(); it != units.end(); ++it) {
            if (IsFarm(it->second) && Run("sell", {Text(it->first.first), Text(it->first.second)})) {
                ++stocks[original[it->first]];
                units.erase(it);
                --farms;
                return;
            }
        }
    }

    void UseSkills(long long step) {
        const bool hurt = battle.Life.Value() < lastLife;
        const bool crowded = battle.Enemies().EnemyCount.Value() >= crowdForSkills;
        if (step - lastSkill < skillPauseSteps || !(Strong() ? crowded || hurt : hurt)) {
            return;
        }
        const auto& tiles = plan.SkillTiles();
        for (auto& [kind, count] : skills) {
            if (count <= 0) {
                continue;
            }
            BattleCommandQueue::Arguments arguments{EnumToString(kind)};
            if (kind != SkillKind::TomatoCart) {
                if (tiles.empty()) {
                    continue;
                }
                // A little way from the goal, where the crowd passes before it takes lives.
                const glm::ivec2 tile = tiles[std::min<size_t>(tiles.size() - 1, 2)];
                arguments.push_back(Text(tile.x));
                arguments.push_back(Text(tile.y));
            }
            if (Run("skill", arguments)) {
                --count;
                lastSkill = step;
                return;
            }
        }
    }

    Autoplay::Strength strength;
    AutoplayPlan plan;
    std::map<TowerKind, int> stocks;
    std::map<SkillKind, int> skills;
    std::map<std::pair<int, int>, TowerKind> units;
    std::map<std::pair<int, int>, TowerKind> original;
    std::set<std::pair<int, int>> refused;
    int farms = 0;
    int lastLife = 0;
    long long lastSkill = -1000000;
    bool spedUp = false;

public:
    std::map<std::string, int> spent;
};

std::map<std::string, int>& LastSpending() {
    static std::map<std::string, int> spending;
    return spending;
}
}  // namespace

std::optional<Autoplay::Strength> Autoplay::StrengthByName(const std::string& name) {
    if (name == "careful") {
        return Strength::Careful;
    }
    if (name == "strong") {
        return Strength::Strong;
    }
    return std::nullopt;
}

BattleCommandQueue::Player Autoplay::Player(Strength strength) {
    LastSpending().clear();
    auto game = std::make_shared<std::unique_ptr<Game>>();
    return [game, strength](long long step) {
        GameView* battle = GameView::Instance();
        if (!*game || &(*game)->battle != battle) {
            *game = std::make_unique<Game>(*battle, strength);
        }
        if (step % decisionSteps == 0) {
            (*game)->Decide(step);
            LastSpending() = (*game)->spent;
        }
    };
}

std::map<std::string, int> Autoplay::UnitsRelied() {
    return LastSpending();
}

}  // namespace Project
