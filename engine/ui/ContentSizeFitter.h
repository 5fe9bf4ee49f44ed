#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

// Sizes its element to the preferred size of its layout group (a list that grows with its rows).
class ContentSizeFitter : public UIComponent {
public:
    ContentSizeFitter() : UIComponent(Role::Fitter) {}

    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace Engine
