#pragma once

#include <string>

#include "engine/reactive/Subject.h"

namespace Engine {

// Failures that cost the player something (a save that could not be written, a record set aside),
// told to the player even where the log is off. The menus show them as a popup; while nothing
// listens they go to stderr.
class PlayerNotice {
public:
    static void Show(const std::string& message);
    static const Subject<std::string>& Shown();

private:
    static Subject<std::string>& Channel();
};

}  // namespace Engine
