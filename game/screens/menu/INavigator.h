#pragma once

#include <functional>
#include <string>

#include "engine/ui/TextAnchor.h"
#include "game/framework/SimpleSubject.h"

namespace Project {

// The title bar a screen attaches; it dies with its screen.
class INavigator : public Orvane::Core::IDisposable {
public:
    virtual void SetTitle(const std::string& title, Engine::TextAnchor alignment) = 0;
    virtual void SetButtonAction(std::function<void()> action) = 0;
    virtual void ShowBackButton() = 0;
};

}  // namespace Project
