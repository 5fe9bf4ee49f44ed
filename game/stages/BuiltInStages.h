#pragma once

#include <memory>
#include <vector>

namespace Project {

class GameContext;

// The exercises and the experiment, defined in code.
class BuiltInStages {
public:
    static std::vector<std::shared_ptr<GameContext>> CreateExercises();
    static std::vector<std::shared_ptr<GameContext>> CreateExperiments();
};

}  // namespace Project
