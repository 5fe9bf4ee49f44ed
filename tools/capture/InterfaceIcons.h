#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/capture/IconCanvas.h"

namespace Capture {

// The interface's pictures drawn from simple shapes: coins, hearts, locks, stars, medals, flags,
// arrows, sound, the rounded panel, the tomato skills and the enemies' ailment badges.
struct PaintedPicture {
    std::string resourcePath;  // "Images/UI/Coin"
    int width;
    int height;
    std::function<void(IconCanvas&)> paint;
};

const std::vector<PaintedPicture>& InterfaceIcons();

}  // namespace Capture
