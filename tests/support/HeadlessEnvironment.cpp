#include <cstdlib>

namespace {

// Tests never need a display or a sound card; an explicit setting in the environment still wins.
const bool headlessDrivers = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
