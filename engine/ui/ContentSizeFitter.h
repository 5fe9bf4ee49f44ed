#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Sizes its element to the preferred size of its layout group (a list that grows with its rows).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace Engine
