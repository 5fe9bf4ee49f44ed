/*
 * Keeps the uses left for each skill and turns a use into an object on the board. UseSkill makes
 * all its checks before spawning, so a refused use costs nothing. The spawn methods create the
 * object, tie it to the battle's state and only then take one use away. A skill whose uses reach
 * zero stays in the list, ready to be topped up.
 */
#include "game/battle/SkillManager.h"
#include "game/data/OutcomeRandom.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/battle/GameView.h"
#include "game/battle/MinionView.h"
#include "game/battle/SkillView.h"
#include "game/data/EnumText.h"

namespace Project {

namespace {
std::string At(glm::ivec2 address) {
    std::string text = "(";
    text += std::to_string(address.x);
    text += ",";
    text += std::to_string(address.y);
    text += ")";
    return text;
}
}  // namespace

SkillManager::SkillManager(GameView& battle, const std::vector<SkillData>& skills) : gameView(battle) {
    for (const auto& skill : skills) {
        AddSkill(skill);
    }
}

void SkillManager::AddSkill(const SkillData& skill) {
    // Merging keeps one model per kind, which Find relies on when it returns the first match.
    // Adding 3 to a held 2 leaves 5 and raises no SkillAdded, since the kind is not new.
    if (SkillModel* held = Find(skill.skillKind)) {
        held->Number.SetValue(held->Number.Value() + skill.quantity);
        return;
    }
    // Models are held by pointer so their addresses stay valid while the vector grows.
    skillModels.push_back(std::make_unique<SkillModel>(skill.skillKind, skill.quantity));
    SkillAdded.OnNext(skill.skillKind);
}

SkillModel* SkillManager::Find(SkillKind kind) {
    for (auto& model : skillModels) {
        if (model->skillKind == kind) {
            return model.get();
        }
    }
    return nullptr;
}

Engine::ReactiveProperty<int>* SkillManager::Uses(SkillKind kind) {
    // Null for a kind that was never added, unlike Number, which answers 0 both for that and for a
    // used-up skill.
    SkillModel* model = Find(kind);
    return model ? &model->Number : nullptr;
}

int SkillManager::Number(SkillKind kind) const {
    for (const auto& model : skillModels) {
        if (model->skillKind == kind) {
            return model->Number.Value();
        }
    }
    return 0;
}

std::vector<glm::ivec2> SkillManager::Candidates() const {
    const TerrainData& terrain = gameView.Terrain();
    std::vector<glm::ivec2> candidates;
    const auto listed = [](const std::vector<glm::ivec2>& list, glm::ivec2 tile) {
        return std::find(list.begin(), list.end(), tile) != list.end();
    };
    // The tiles keep the order of the walkables, and a tile listed twice is offered once.
    for (const glm::ivec2 tile : terrain.walkables) {
        if (!listed(terrain.starts, tile) && !listed(terrain.ends, tile) && !listed(candidates, tile)) {
            candidates.push_back(tile);
        }
    }
    return candidates;
}

CommandResult SkillManager::UseSkill(SkillKind kind, std::optional<glm::ivec2> address) {
    if (gameView.State.Value() != GameState::Wave) {
        return CommandResult::Refuse("skills can only be used while a wave runs");
    }
    SkillModel* skill = Find(kind);
    if (!skill || skill->Number.Value() <= 0) {
        return CommandResult::Refuse("no " + EnumToString(kind) + " left");
    }
    // The cart leaves before the tile checks, so an address passed with it is ignored.
    if (kind == SkillKind::TomatoCart) {
        SpawnMinion(*skill);
        return CommandResult::Accept();
    }
    if (!address) {
        return CommandResult::Refuse(EnumToString(kind) + " needs a route tile");
    }
    const auto candidates = Candidates();
    if (std::find(candidates.begin(), candidates.end(), *address) == candidates.end()) {
        return CommandResult::Refuse(At(*address) + " is not a route tile a skill can go on");
    }
    // The two kinds share this path and differ in strength: 0.5 for a shower bomb against 100 for
    // any other.
    SpawnBomb(*skill, *address, kind == SkillKind::TomatoShower ? 0.5f : 100.0f);
    return CommandResult::Accept();
}

void SkillManager::SpawnMinion(SkillModel& skill) {
    const auto& routes = gameView.Terrain().routes;
    // The upper bound is exclusive, so the route count itself is never drawn. Drawing through
    // OutcomeRandom makes the route part of the battle's own outcomes.
    const auto& route = routes[static_cast<size_t>(OutcomeRandom::Range(0, static_cast<int>(routes.size())))];
    MinionView& cart = MinionView::Create(&gameView.gameObject());
    cart.SetData(route);
    gameView.State
        .Subscribe([handle = Engine::Ref<MinionView>(&cart)](GameState state) {
            if (state != GameState::Wave && handle && !handle->disposed()) {
                handle->Dispose();
            }
        })
        .AddTo(cart);
    // Taken last, so a prefab that fails to load throws without costing a use.
    skill.Number.SetValue(skill.Number.Value() - 1);
}

void SkillManager::SpawnBomb(SkillModel& skill, glm::ivec2 address, float impact) {
    SkillView& view = SkillView::Create(skill.skillKind, &gameView.gameObject());
    view.SetStrength(impact);
    view.SetAddress(address);
    gameView.State
        .Subscribe([handle = Engine::Ref<SkillView>(&view)](GameState state) {
            if (handle && !handle->disposed()) {
                handle->OnGameStageChange(state);
            }
        })
        .AddTo(view);
    skill.Number.SetValue(skill.Number.Value() - 1);
}

void SkillManager::Dispose() {
    if (disposed()) {
        return;
    }
    subscriptions.Dispose();
    AbstractModel::Dispose();
}

}  // namespace Project
