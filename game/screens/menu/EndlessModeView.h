#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/ScreenCategory.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class FieldReader;
struct Sprite;
}  // namespace Engine

namespace Project {

// One leaderboard row.
class UserView : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _userNameText;
    Engine::Ref<Engine::Text> _wavesText;

    void Init(const std::string& username, const std::string& waves);

    static void Bind(UserView& self, Engine::FieldReader& fields);
};

// The endless mode: the best wave so far, a one-row leaderboard and the button that starts it.
class EndlessModeView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/EndlessMode/EndlessModeView";
    static constexpr int sortTier = 3;
    // The leaderboard is local: the row shows the player under this name.
    static constexpr const char* placeholderUserName = "You";

    Engine::Ref<Engine::Button> enterButton;
    Engine::Ref<Engine::Text> endlessWaveText;
    Engine::Ref<Engine::GameObject> userPanel;
    std::string userPrefab;
    Engine::Ref<Engine::Button> leaderboardButton;
    Engine::Ref<Engine::GameObject> leaderboardPanel;
    // Collapsed, expanded.
    std::vector<std::shared_ptr<Engine::Sprite>> arrowSprites;

    // Set by the menus: attaches the footer of a category to a screen.
    static inline std::function<void(Orvane::Core::AbstractView&, ScreenCategory)> attachFooter;

    static EndlessModeView& Create();
    static std::string WaveText(int bestLevel);

    void Init();
    void RegisterListener();
    void InitLeaderboard();
    bool isExpanded() const { return _isExpand; }

    void Start() override;

    static void Bind(EndlessModeView& self, Engine::FieldReader& fields);

private:
    void ShowLeaderboard();

    bool _isExpand = false;
    bool entering = false;
};

}  // namespace Project
