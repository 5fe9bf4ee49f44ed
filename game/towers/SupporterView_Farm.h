#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/towers/SupporterView.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// A farm grows its crop over the intervals and pays its earnings at every third one.
class SupporterView_Farm : public SupporterView {
public:
    static constexpr int harvestInterval = 3;

    static void Register();
    static void Bind(SupporterView_Farm& view, Engine::FieldReader& fields);

    void IntervalAction() override;
    int EarnMoney() override;
    int Progress() const { return progress; }

    std::vector<Engine::Ref<Engine::GameObject>> crops;

    void OnReuse() override;

private:
    void Refresh();

    int progress = 0;
};

}  // namespace Project
