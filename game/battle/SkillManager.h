#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/CommandResult.h"
#include "game/battle/SkillModel.h"
#include "game/framework/AbstractModel.h"
#include "game/stages/SkillData.h"

namespace Project {

class GameView;

// The battle's three tomato skills and their uses. A skill fires only during a wave, only with a use
// left and, for the bomb and the shower, only on a route tile that is neither a start nor an end.
class SkillManager : public Orvane::Core::AbstractModel {
public:
    SkillManager(GameView& battle, const std::vector<SkillData>& skills);

    void AddSkill(const SkillData& skill);
    // The cart needs no tile; the bomb and the shower do.
    CommandResult UseSkill(SkillKind kind, std::optional<glm::ivec2> address);
    int Number(SkillKind kind) const;
    // Route tiles a bomb or shower may go on.
    std::vector<glm::ivec2> Candidates() const;

    void Dispose() override;

private:
    SkillModel* Find(SkillKind kind);
    void SpawnMinion(SkillModel& skill);
    void SpawnBomb(SkillModel& skill, glm::ivec2 address, float impact);

    GameView& gameView;
    std::vector<std::unique_ptr<SkillModel>> skillModels;
    Engine::CompositeDisposable subscriptions;
};

}  // namespace Project
