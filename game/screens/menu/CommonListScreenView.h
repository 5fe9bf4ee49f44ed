#pragma once

#include <functional>
#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// A plain titled list of header and button rows with a back button.
class CommonListScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/CommonList/CommonListScreenView";
    static constexpr int kTier = 3;

    // Element template 0 is a header, 1 a button row (both CommonListElements with a text).
    Engine::Ref<Orvane::Core::CommonContainer> container;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> backButton;

    static CommonListScreenView* Create();
    void SetTitle(const std::string& text);
    void SetBack(std::function<void()> action);
    void AddHeader(const std::string& text);
    Engine::Button& AddButton(const std::string& text, std::function<void()> action);
    // The same rows in any container whose element templates 0 and 1 are a header and a button row.
    static void AddHeader(Orvane::Core::CommonContainer& rows, const std::string& text);
    static Engine::Button& AddButton(Orvane::Core::CommonContainer& rows, const std::string& text,
                                     std::function<void()> action);

    static void Bind(CommonListScreenView& self, Engine::FieldReader& fields);
};

}  // namespace Project
