#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/data/EnemyKind.h"
#include "game/data/WaveKind.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"

namespace Project {

// The status bar: title, wave counter and banner, lives, coins, short messages and, between waves,
// what the next wave brings.
class StageStatusScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/StageStatusScreenView";
    static constexpr int tier = 5;
    static constexpr float bannerSeconds = 2.0f;
    static constexpr float intervalBannerSeconds = 1.0f;
    static constexpr float messageSeconds = 5.0f;

    // One kind of enemy in the coming wave.
    struct PreviewEntry {
        EnemyKind kind;
        int count;
        bool boss;
    };

    static StageStatusScreenView& Create();

    Engine::Ref<Engine::UIImage> lifeIcon, moneyIcon;
    Engine::Ref<Engine::Text> titleText, waveText, lifeText, moneyText, bulletText;
    Engine::Ref<Engine::GameObject> waveMessage;  // the banner
    Engine::Ref<Engine::Text> waveMessageText;
    Engine::Ref<Engine::GameObject> wavePane, lifePane, moneyPane;
    Engine::Ref<Orvane::Core::CommonContainer> messageContainer;
    Engine::Ref<Engine::Button> enemyOptionButton, debugWinButton;
    Engine::Ref<Engine::GameObject> previewPane;
    Engine::Ref<Orvane::Core::CommonContainer> previewContainer;

    void SetTitle(const std::string& title);
    void UpdateWave(int currentWave, int totalWave, WaveKind waveKind);
    void SetInfinityWave();
    void Interval();
    void UpdateLife(int life);
    void UpdateMoney(int money);
    void UpdateBullets(int bullets);
    void OnDamage();
    void ShowMessage(const std::string& text);
    void ShowEnemyOptionButton(bool show);
    // Shows the enemy-option button; a tap runs `createViewAction` (replacing earlier listeners).
    void ShowEnemyOption(std::function<void()> createViewAction);
    // The coming wave, or nothing to hide the preview; the first previewRows kinds are listed.
    static constexpr size_t previewRows = 5;
    void ShowNextWave(const std::vector<PreviewEntry>& entries);
    // Keeps the preview out of the way of an open panel.
    void HidePreview(bool hidden);

    static std::string BannerText(int wave, WaveKind kind);
    // Whether the banner is up, and what it says.
    bool BannerShown() const;
    const std::string& BannerTextShown() const;

    void Awake() override;

    static void Bind(StageStatusScreenView& self, Engine::FieldReader& fields);

private:
    void ShowBanner(const std::string& text, float seconds);

    Engine::Disposable bannerHide;
    bool previewHidden = false;
    bool previewFilled = false;
    int enemyOptionListener = -1;
};

}  // namespace Project
