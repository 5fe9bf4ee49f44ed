/*
 * Runs the endless mode's menu screen and launches an endless run from it. Start writes the best
 * wave, wires the buttons and then builds the single leaderboard row, taking both numbers from
 * DataRecorder. The _isExpand flag decides whether the leaderboard panel is visible and which
 * arrow its button carries, and ShowLeaderboard is the one place that turns the flag into what is
 * seen. Widget references are tested before use, so a part the prefab lacks is skipped.
 */
#include "game/screens/menu/EndlessModeView.h"

#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Sprite.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataRecorder.h"
#include "game/stages/EndlessChains.h"

namespace Project {

void UserView::Bind(UserView& self, Engine::FieldReader& fields) {
    fields.Read("_userNameText", self._userNameText);
    fields.Read("_wavesText", self._wavesText);
}

void UserView::Init(const std::string& username, const std::string& waves) {
    if (_userNameText) {
        _userNameText->text = username;
    }
    if (_wavesText) {
        _wavesText->text = waves;
    }
}

EndlessModeView& EndlessModeView::Create() {
    return *Orvane::Core::ScreenLoader::Load<EndlessModeView>(path, sortTier);
}

void EndlessModeView::Bind(EndlessModeView& self, Engine::FieldReader& fields) {
    fields.Read("enterButton", self.enterButton);
    fields.Read("endlessWaveText", self.endlessWaveText);
    fields.Read("userPanel", self.userPanel);
    fields.Read("userPrefab", self.userPrefab);
    fields.Read("leaderboardButton", self.leaderboardButton);
    fields.Read("leaderboardPanel", self.leaderboardPanel);
    // The fields hold sprite names, not sprites, so they are read as strings and loaded one by
    // one. Their order matters: ShowLeaderboard takes index 0 for collapsed and 1 for expanded.
    std::vector<std::string> arrows;
    fields.Read("arrowSprites", arrows);
    self.arrowSprites.clear();
    for (const auto& arrow : arrows) {
        self.arrowSprites.push_back(Engine::Sprite::Load(arrow));
    }
}

std::string EndlessModeView::WaveText(int bestLevel) {
    return "Highest Wave : " + std::to_string(bestLevel);
}

void EndlessModeView::Start() {
    Init();
    RegisterListener();
    InitLeaderboard();
}

void EndlessModeView::Init() {
    if (endlessWaveText) {
        endlessWaveText->text = WaveText(DataRecorder::GetBestEndlessLevel());
    }
    if (attachFooter) {
        attachFooter(*this, ScreenCategory::Endless);
    }
    ShowLeaderboard();
}

void EndlessModeView::RegisterListener() {
    if (enterButton) {
        enterButton->onClick.AddListener([this] {
            // The flag makes a second click return early even if it arrives before the disabled
            // button takes effect.
            if (entering) {
                return;
            }
            entering = true;
            enterButton->interactable = false;
            EndlessChains::PlayEndlessMode();
            Dispose();
        });
    }
    if (leaderboardButton) {
        leaderboardButton->onClick.AddListener([this] {
            _isExpand = !_isExpand;
            ShowLeaderboard();
        });
    }
}

void EndlessModeView::ShowLeaderboard() {
    if (leaderboardPanel) {
        leaderboardPanel->SetActive(_isExpand);
    }
    const size_t arrow = _isExpand ? 1 : 0;
    // The bounds check keeps the old arrow when a sprite is lacking: with one sprite loaded,
    // expanding asks for index 1, and 1 < 1 fails.
    if (leaderboardButton && arrow < arrowSprites.size()) {
        if (auto* image = leaderboardButton->gameObject().GetComponent<Engine::UIImage>()) {
            image->sprite = arrowSprites[arrow];
        }
    }
}

void EndlessModeView::InitLeaderboard() {
    if (!userPanel || userPrefab.empty()) {
        return;
    }
    Engine::GameObject& row = Engine::Templates::Instantiate(userPrefab, userPanel.Get());
    if (auto* user = row.GetComponent<UserView>()) {
        user->Init(placeholderUserName, std::to_string(DataRecorder::GetBestEndlessLevel()));
    }
}

}  // namespace Project
