#include "game/battle/Autoplay.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/battle/AutoplayPlan.h"
#include "game/battle/AutoplayThreat.h"
#include "game/battle/GameView.h"
#include "game/battle/TowerManager.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/SupporterMaster.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerMaster.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

namespace {
constexpr long long decisionSteps = 10;
constexpr int actionsPerDecision = 40;
// The supply screen grows in for about two seconds of game time; past this it is not coming.
constexpr long long supplyPatienceSteps = 240;
constexpr int threatWaves = 3;
constexpr float replaceGain = 2.5f;
constexpr int dancerAfterUnits = 6;
constexpr int dancerCoins = 800;
constexpr long long skillPauseSteps = 100;
constexpr float reserve = 0.2f;
constexpr int farmsAtMost = 2;
constexpr int camoWatchers = 3;
constexpr int farmAfterUnits = 5;
constexpr int farmAfterWaves = 6;
constexpr float skillReach = 3.0f;
constexpr int firstLine = 4;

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

using Key = std::pair<int, int>;

Key KeyOf(glm::ivec2 address) {
    return {address.x, address.y};
}

// What the bot knows of one battle: its own moves, kept from the commands the battle accepted.
class Game {
public:
    Game(GameView& battle, Autoplay::Strength strength)
        : battle(battle), strength(strength), plan(battle.Terrain()) {
        for (const auto& stock : battle.Context().availableTowers) {
            stocks[stock.towerKind] = stock.quantity;
        }
        lastLife = battle.Life.Value();
        startLife = std::max(lastLife, 1);
    }

    GameView& battle;

    void Decide(long long step) {
        if (!spedUp) {
            spedUp = true;
            Run("speed", {"5"});
        }
        const GameState state = battle.State.Value();
        if (state == GameState::Interval) {
            if (intervalWave != battle.WaveIndex.Value()) {
                intervalWave = battle.WaveIndex.Value();
                intervalStep = step;
                supplied = intervalWave == 0;
            }
            if (!supplied) {
                supplied = TakeSupply() || step - intervalStep > supplyPatienceSteps;
            }
            // The wave is laid out just after the interval begins: read it before spending.
            if (!supplied || (battle.Enemies().QueueEmpty() && step - intervalStep < 2 * decisionSteps)) {
                return;
            }
            threat.Read(battle.Waves(), battle.WaveIndex.Value(), threatWaves);
            Spend();
            if (Strong()) {
                Replace();
                Spend();
            }
            SellFarmsLate();
            Run("start-wave", {});
        } else if (state == GameState::Wave) {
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

    static bool IsFarm(TowerKind kind) {
        return dynamic_cast<const SupporterMaster*>(&Master::GetITowerMaster(kind)) != nullptr;
    }

    static bool IsDancer(TowerKind kind) { return TowerBasicKindOf(kind) == TowerBasicKind::Dancer; }

    std::vector<glm::ivec2> EmptyFoundations() const {
        std::vector<glm::ivec2> empty;
        for (glm::ivec2 address : battle.Terrain().foundations) {
            if (!units.count(KeyOf(address)) && !refused.count(KeyOf(address))) {
                empty.push_back(address);
            }
        }
        return empty;
    }

    int CombatUnits() const {
        int count = 0;
        for (const auto& [key, unit] : units) {
            count += IsFarm(unit) || IsDancer(unit) ? 0 : 1;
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

    // Damage a unit on `address` puts on enemies passing it, per the master data and the route it
    // covers; the first few units that see camouflage count more while camouflaged enemies come.
    float Value(TowerKind kind, glm::ivec2 address) const {
        return plan.Worth(kind, address, 1) * CamoBonus(kind);
    }

    // Against the next waves: the part of its damage that lands (material, camouflage, flight), most
    // where the units on the board fall short.
    float Against(TowerKind kind, glm::ivec2 address) const {
        return Value(kind, address) * threat.WeighedEffect(kind, scarcity);
    }

    // Where the board is short: an enemy kind few units can break counts up to four times.
    void MeasureScarcity() {
        scarcity.clear();
        float total = 0.0f;
        std::map<EnemyKind, float> against;
        for (const auto& [key, unit] : units) {
            if (IsFarm(unit) || IsDancer(unit)) {
                continue;
            }
            const glm::ivec2 address(key.first, key.second);
            const float raw = AutoplayPlan::Damage(unit) * plan.Useful(unit, address);
            total += raw;
            for (const auto& [kind, share] : threat.Shares()) {
                if (const auto master = Master::GetEnemyMaster(kind)) {
                    against[kind] += raw * AutoplayThreat::Effect(unit, *master);
                }
            }
        }
        if (total <= 0.0f) {
            return;
        }
        for (const auto& [kind, share] : threat.Shares()) {
            scarcity[kind] = std::clamp(total / std::max(against[kind], 0.01f * total), 0.5f, 4.0f);
        }
    }

    bool GoodSpotLeft() const {
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || IsFarm(kind) || IsDancer(kind)) {
                continue;
            }
            for (glm::ivec2 address : EmptyFoundations()) {
                if (Value(kind, address) > 0.0f) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<Choice> Choices() const {
        std::vector<Choice> choices;
        const auto empty = EmptyFoundations();
        bool goodSpotLeft = false;
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || IsFarm(kind) || IsDancer(kind)) {
                continue;
            }
            const int cost = Master::GetITowerMaster(kind).cost;
            for (glm::ivec2 address : empty) {
                const float worth = Value(kind, address) / static_cast<float>(std::max(cost, 1));
                if (worth > 0.0f) {
                    goodSpotLeft = true;
                    choices.push_back({Choice::Kind::Build, kind, address, cost, worth});
                }
            }
        }
        // The careful player widens what it has only once the route is covered.
        if (Strong() || !goodSpotLeft) {
            for (const auto& [key, kind] : units) {
                if (IsFarm(kind) || IsDancer(kind)) {
                    continue;
                }
                const glm::ivec2 address(key.first, key.second);
                const float now = Value(kind, address);
                for (TowerKind next : Master::GetITowerMaster(kind).successors) {
                    if (Master::IsBlockedTower(next)) {
                        continue;
                    }
                    const int cost = Master::GetITowerMaster(next).cost;
                    const float gain = (Value(next, address) - now) / static_cast<float>(std::max(cost, 1));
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
            BuildDancer();
        }
        for (int action = 0; action < actionsPerDecision; ++action) {
            // Coins kept back for the next interval by the careful player (the strong one keeps its
            // reserve on the board); the strong player holds the route with a first line before it
            // buys a big gun.
            const int kept =
                units.empty() || Strong() ? 0 : static_cast<int>(static_cast<float>(Coins()) * reserve);
            const int cap = Strong() && CombatUnits() < firstLine ? std::max(Coins() / 3, 150) : Coins();
            const auto choices = Choices();
            const Choice* pick = nullptr;
            for (const Choice& choice : choices) {
                if (choice.cost <= std::min(Coins() - kept, cap)) {
                    pick = &choice;
                    break;
                }
            }
            if (!pick || !Apply(*pick)) {
                break;
            }
        }
        if (Strong()) {
            RaiseDancer();
        }
    }

    bool Build(TowerKind kind, glm::ivec2 address, int cost) {
        if (!Run("build", {EnumToString(kind), Text(address.x), Text(address.y)})) {
            refused.insert(KeyOf(address));
            return false;
        }
        if (stocks[kind] > 0) {
            --stocks[kind];
        }
        original[KeyOf(address)] = kind;
        paid[KeyOf(address)] = 0;
        Bought(kind, address, cost);
        return true;
    }

    void Bought(TowerKind kind, glm::ivec2 address, int cost) {
        units[KeyOf(address)] = kind;
        paid[KeyOf(address)] += cost;
        spent[std::string(TowerFamilyName(kind))] += cost;
    }

    bool Apply(const Choice& choice) {
        if (choice.kind == Choice::Kind::Build) {
            if (!Build(choice.unit, choice.address, choice.cost)) {
                return false;
            }
        } else if (Run("upgrade",
                       {Text(choice.address.x), Text(choice.address.y), EnumToString(choice.unit)})) {
            Bought(choice.unit, choice.address, choice.cost);
        } else {
            return false;
        }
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

    bool Sell(Key key) {
        if (!Run("sell", {Text(key.first), Text(key.second)})) {
            return false;
        }
        if (stocks[original[key]] >= 0) {
            ++stocks[original[key]];
        }
        farms -= IsFarm(units[key]) ? 1 : 0;
        units.erase(key);
        paid.erase(key);
        return true;
    }

    // The foundation that reaches least of the route, for units that do not need to reach it.
    std::optional<glm::ivec2> QuietFoundation() const {
        auto empty = EmptyFoundations();
        if (empty.empty()) {
            return std::nullopt;
        }
        return *std::min_element(empty.begin(), empty.end(), [this](glm::ivec2 a, glm::ivec2 b) {
            return plan.Coverage(a, 6.0f) < plan.Coverage(b, 6.0f);
        });
    }

    // A farm on a quiet foundation, while there are waves to pay it back.
    void BuildFarm() {
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || !IsFarm(kind) || farms >= farmsAtMost) {
                continue;
            }
            const auto& master = dynamic_cast<const SupporterMaster&>(Master::GetITowerMaster(kind));
            // Only once the route is held: coins in a farm at the start are coins not shooting.
            if (master.earnings <= 0 || master.cost > Coins() / 3 || CombatUnits() < farmAfterUnits ||
                battle.WaveIndex.Value() < farmAfterWaves ||
                WavesLeft() <= master.cost / master.earnings + 2) {
                continue;
            }
            if (auto quiet = QuietFoundation(); quiet && Build(kind, *quiet, master.cost)) {
                ++farms;
            }
            return;
        }
    }

    // The dancer's first step lifts every unit on the board by the coins held: worth it once the
    // route is covered and the coins pile up.
    void BuildDancer() {
        if (dancer || CombatUnits() < dancerAfterUnits || Coins() < dancerCoins || GoodSpotLeft()) {
            return;
        }
        for (const auto& [kind, count] : stocks) {
            if (!InStock(kind) || !IsDancer(kind) || TowerLevelOf(kind) != 0) {
                continue;
            }
            auto quiet = QuietFoundation();
            if (!quiet) {
                quiet = GiveUpWeakest();
            }
            const auto& successors = Master::GetITowerMaster(kind).successors;
            if (!quiet || successors.empty() || !Build(kind, *quiet, Master::GetITowerMaster(kind).cost)) {
                return;
            }
            dancer = *quiet;
            const TowerKind next = successors.front();
            if (Run("upgrade", {Text(quiet->x), Text(quiet->y), EnumToString(next)})) {
                Bought(next, *quiet, Master::GetITowerMaster(next).cost);
            }
            return;
        }
    }

    // With the board full, the unit doing least against the next waves gives up its foundation: the
    // dance lifts every other unit by far more than that one deals.
    std::optional<glm::ivec2> GiveUpWeakest() {
        std::optional<Key> weakest;
        float least = 0.0f;
        for (const auto& [key, unit] : units) {
            if (IsFarm(unit) || IsDancer(unit)) {
                continue;
            }
            const float value = Against(unit, glm::ivec2(key.first, key.second));
            if (!weakest || value < least) {
                least = value;
                weakest = key;
            }
        }
        if (!weakest || !Sell(*weakest)) {
            return std::nullopt;
        }
        return glm::ivec2(weakest->first, weakest->second);
    }

    // The dance lifts the board by the coins held, so only coins that lie idle go up its tree: what
    // stays after the step still feeds it as much as the coins it was built with.
    void RaiseDancer() {
        if (!dancer) {
            return;
        }
        const auto found = units.find(KeyOf(*dancer));
        if (found == units.end()) {
            return;
        }
        const auto& successors = Master::GetITowerMaster(found->second).successors;
        if (successors.empty()) {
            return;
        }
        const TowerKind next = successors.front();
        const int cost = Master::GetITowerMaster(next).cost;
        if (Coins() - cost >= dancerCoins &&
            Run("upgrade", {Text(dancer->x), Text(dancer->y), EnumToString(next)})) {
            Bought(next, *dancer, cost);
        }
    }

    // With every useful foundation taken, a unit that does little against what comes gives its foundation
    // to a base kind that does far more there.
    void Replace() {
        // Foundations out of every unit's reach do not count as room to build.
        if (GoodSpotLeft()) {
            return;
        }
        MeasureScarcity();
        std::optional<Key> worst;
        TowerKind better = TowerKind::Warrior;
        float bestGain = replaceGain;
        for (const auto& [key, unit] : units) {
            if (IsFarm(unit) || IsDancer(unit)) {
                continue;
            }
            const glm::ivec2 address(key.first, key.second);
            const float now = std::max(Against(unit, address), 1e-3f);
            const int refund = TowerManager::SellPrice(paid[key]);
            for (const auto& [kind, count] : stocks) {
                if (!InStock(kind) || IsFarm(kind) || IsDancer(kind) ||
                    Master::GetITowerMaster(kind).cost > Coins() + refund) {
                    continue;
                }
                const float gain = Against(kind, address) / now;
                if (gain > bestGain) {
                    bestGain = gain;
                    worst = key;
                    better = kind;
                }
            }
        }
        if (worst && Sell(*worst)) {
            const glm::ivec2 address(worst->first, worst->second);
            if (Build(better, address, Master::GetITowerMaster(better).cost)) {
                Aim(better, address);
            }
        }
    }

    // Near the end a farm earns too little to keep its foundation from a unit.
    void SellFarmsLate() {
        if (!Strong() || WavesLeft() > 2 || !EmptyFoundations().empty()) {
            return;
        }
        for (const auto& [key, unit] : units) {
            if (IsFarm(unit)) {
                Sell(key);
                return;
            }
        }
    }

    // Offers as the screen shows them; both players take lives once they have lost some (a life kept is
    // worth more than the coins on offer, which come back from the waves), coins otherwise, tomato
    // showers when coins are not offered.
    bool TakeSupply() {
        if (!Autoplay::supplyOffers) {
            return true;
        }
        const auto offers = Autoplay::supplyOffers();
        if (offers.empty()) {
            return false;
        }
        const bool needLives = battle.Life.Value() < startLife;
        std::vector<std::string> order = needLives
                                             ? std::vector<std::string>{"Life", "Money", "Showers", "Carts"}
                                             : std::vector<std::string>{"Money", "Showers", "Life", "Carts"};
        for (const std::string& wanted : order) {
            for (size_t i = 0; i < offers.size(); ++i) {
                if (offers[i].first == wanted) {
                    return Run("supply", {Text(static_cast<int>(i) + 1)});
                }
            }
        }
        return Run("supply", {"1"});
    }

    // Where a skill lands: the skill tile with the most enemies around it, nearest the goal on a tie.
    std::optional<glm::ivec2> SkillTile() {
        const auto& tiles = plan.SkillTiles();
        std::optional<glm::ivec2> best;
        int most = 0;
        for (glm::ivec2 tile : tiles) {
            const glm::vec3 centre = VectorExtensions::ToVector3InYPlaneScaled(tile);
            int around = 0;
            for (const auto& enemy : battle.Enemies().Grid().Enemies()) {
                const EnemyView* live = enemy.Get();
                if (live && live->IsActive() &&
                    glm::distance(live->transform().position(), centre) < skillReach) {
                    ++around;
                }
            }
            if (around > most) {
                most = around;
                best = tile;
            }
        }
        if (!best && !tiles.empty()) {
            best = tiles[std::min<size_t>(tiles.size() - 1, 2)];
        }
        return best;
    }

    void UseSkills(long long step) {
        // Skills are few: a skill fired at a crowd the units would have broken anyway is missing when
        // lives start to go.
        if (step - lastSkill < skillPauseSteps || battle.Life.Value() >= lastLife) {
            return;
        }
        for (SkillKind kind : {SkillKind::TomatoCart, SkillKind::TomatoBomb, SkillKind::TomatoShower}) {
            if (battle.Skills().Number(kind) <= 0) {
                continue;
            }
            BattleCommandQueue::Arguments arguments{EnumToString(kind)};
            if (kind != SkillKind::TomatoCart) {
                const auto tile = Strong() ? SkillTile() : std::optional<glm::ivec2>();
                const auto& tiles = plan.SkillTiles();
                if (!tile && tiles.empty()) {
                    continue;
                }
                // A little way from the goal, where the crowd passes before it takes lives.
                const glm::ivec2 at = tile ? *tile : tiles[std::min<size_t>(tiles.size() - 1, 2)];
                arguments.push_back(Text(at.x));
                arguments.push_back(Text(at.y));
            }
            if (Run("skill", arguments)) {
                lastSkill = step;
                return;
            }
        }
    }

    Autoplay::Strength strength;
    AutoplayPlan plan;
    AutoplayThreat threat;
    std::map<EnemyKind, float> scarcity;
    std::map<TowerKind, int> stocks;
    std::map<Key, TowerKind> units;
    std::map<Key, TowerKind> original;
    std::map<Key, int> paid;
    std::set<Key> refused;
    int farms = 0;
    std::optional<glm::ivec2> dancer;
    int lastLife = 0;
    int startLife = 1;
    int intervalWave = -1;
    long long intervalStep = 0;
    bool supplied = true;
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
