#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/framework/IModel.h"

namespace Orvane::Core {

// The back history of screens: each entry re-creates a screen. Entries of equal tier replace each
// other as they are committed, so switching sideways between menu screens does not pile up.
class Transitioner {
public:
    using ScreenFunc = std::function<std::shared_ptr<IModel>()>;

    struct TransitionEntity {
        ScreenFunc func;
        int tier = 0;  // -1: never replaced
        bool persistent = false;
    };

    static void AddToHistory(ScreenFunc func, int tier, bool persistent = false);
    static void Update();
    // Re-creates the screen on top of the history; null when the history is empty.
    static std::shared_ptr<IModel> Back();
    static void Clear();

    static const std::vector<TransitionEntity>& transitions() { return stack; }
    static const std::optional<TransitionEntity>& latestFunc() { return pending; }
    static void ResetForTests();

private:
    static inline std::optional<TransitionEntity> pending;
    static inline std::vector<TransitionEntity> stack;
};

}  // namespace Orvane::Core
