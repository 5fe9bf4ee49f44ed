#pragma once

#include "game/data/ScreenCategory.h"
#include "game/framework/AbstractView.h"

namespace Project {

class FooterView;

class FooterFactory {
public:
    // The footer lives under the parent view and dies with it.
    static FooterView& Instantiate(Orvane::Core::AbstractView& parentView, ScreenCategory category);
};

}  // namespace Project
