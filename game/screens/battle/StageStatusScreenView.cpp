/*
 * Writes battle figures into the status bar's widgets and runs its timed parts: the wave banner,
 * short messages and the pulse of the life icon. Callers push values in through the public
 * methods, while messages also arrive through the GameEvents subscription made in Awake. The
 * banner is one shared object whose hide timer is replaced by the next banner, but a message is a
 * list element with a timer of its own. Widget refs are checked before use, so a layout may leave
 * some out.
 */
#include "game/screens/battle/StageStatusScreenView.h"

#include "engine/reactive/Observable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameEvents.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/battle/Prefixed.h"

namespace Project {

namespace {
const std::string infinity = "\u221e";
}

StageStatusScreenView& StageStatusScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<StageStatusScreenView>(path, tier);
}

void StageStatusScreenView::Awake() {
    if (waveMessage) {
        waveMessage->SetActive(false);
    }
    ShowEnemyOptionButton(false);
    if (debugWinButton) {
        debugWinButton->gameObject().SetActive(false);
    }
    // An empty list clears the preview and hides its pane until a wave is announced.
    ShowNextWave({});
    // Tied to this view by AddTo, because the callback uses `this` and must not outlive it.
    GameEvents::Message().Subscribe([this](const std::string& text) { ShowMessage(text); }).AddTo(*this);
}

void StageStatusScreenView::SetTitle(const std::string& title) {
    if (titleText) {
        titleText->text = title;
    }
}

std::string StageStatusScreenView::BannerText(int wave, WaveKind kind) {
    // Wave 3 reads "WAVE 3" when normal and "WAVE 3- ELITE" when elite; only a boss wave drops the
    // number.
    const std::string number = Prefixed("WAVE ", wave);
    switch (kind) {
        case WaveKind::Normal:
            return number;
        case WaveKind::Elite:
            return number + "- ELITE";
        case WaveKind::Special:
            return number + "- SPECIAL";
        case WaveKind::SubBoss:
            return number + "- Mini Boss";
        case WaveKind::Boss:
            return "BOSS";
        default:
            // A terrible wave has no words of its own; it says what it is.
            return number + "- TERRIBLE";
    }
}

void StageStatusScreenView::UpdateWave(int currentWave, int totalWave, WaveKind waveKind) {
    if (wavePane) {
        wavePane->SetActive(totalWave > 1);
    }
    if (waveText) {
        waveText->text = std::to_string(currentWave) + "/" + std::to_string(totalWave);
    }
    // The counter above is written in any case, but a banner needs a started wave and at least two
    // in total: 0/5 changes the counter quietly, 1/5 also raises the banner, and 1/1 raises none.
    if (currentWave <= 0 || totalWave < 2) {
        return;
    }
    ShowBanner(BannerText(currentWave, waveKind), bannerSeconds);
}

void StageStatusScreenView::SetInfinityWave() {
    if (wavePane) {
        wavePane->SetActive(true);
    }
    // Lives and coins lose their numbers too. A later UpdateLife, UpdateMoney or UpdateWave would
    // write over the symbol.
    for (Engine::Text* text : {waveText.Get(), lifeText.Get(), moneyText.Get()}) {
        if (text) {
            text->text = infinity;
        }
    }
    ShowBanner("LAB", bannerSeconds);
}

void StageStatusScreenView::Interval() {
    ShowBanner("Interval", intervalBannerSeconds);
}

void StageStatusScreenView::ShowBanner(const std::string& text, float seconds) {
    if (!waveMessage) {
        return;
    }
    if (waveMessageText) {
        waveMessageText->text = text;
    }
    waveMessage->SetActive(true);
    // A new banner owns the screen for its full time: the last one's hide is cancelled.
    Engine::Ref<Engine::GameObject> banner = waveMessage;
    // A two-second banner followed 1.5 seconds later by a one-second one is hidden at 2.5 seconds,
    // not at 2. The callback holds a ref to the banner rather than `this`, and checks it because
    // the object may be gone by then.
    bannerHide = Engine::Observable::Timer(seconds, true).Subscribe([banner] {
        if (banner) {
            banner->SetActive(false);
        }
    });
}

bool StageStatusScreenView::BannerShown() const {
    return waveMessage && waveMessage->activeSelf();
}

const std::string& StageStatusScreenView::BannerTextShown() const {
    // Static, so that the returned reference stays valid when there is no text widget.
    static const std::string none;
    return waveMessageText ? waveMessageText->text : none;
}

void StageStatusScreenView::UpdateLife(int life) {
    if (lifeText) {
        lifeText->text = std::to_string(life);
    }
}

void StageStatusScreenView::UpdateMoney(int money) {
    if (moneyText) {
        moneyText->text = std::to_string(money);
    }
}

void StageStatusScreenView::UpdateBullets(int bullets) {
    if (bulletText) {
        bulletText->text = std::to_string(bullets);
    }
}

void StageStatusScreenView::OnDamage() {
    if (!lifeIcon || !gameObject().activeInHierarchy()) {
        return;
    }
    Engine::Transform& icon = lifeIcon->transform();
    // A second hit during the pulse ends the running tween first, so that two tweens never pull at
    // the same scale. The icon then jumps back to 1.25, holds it for 0.1 seconds and shrinks to 1
    // over 0.3.
    Engine::Tween::KillTarget(icon);
    icon.SetLocalScale(glm::vec3(1.25f));
    Engine::Tween::Scale(icon, 1.0f, 0.3f).SetDelay(0.1f);
}

void StageStatusScreenView::ShowMessage(const std::string& text) {
    if (!messageContainer) {
        return;
    }
    // Messages do not replace one another: two sent a second apart share the list for four
    // seconds.
    Engine::GameObject& element = messageContainer->InstantiateElement(0);
    if (auto* parts = element.GetComponent<Orvane::Core::CommonListElement>(); parts && parts->text()) {
        parts->text()->text = text;
    }
    // The timer is tied to the element, so it ends with it if something else removes the message
    // first.
    Engine::Ref<Engine::GameObject> ref(&element);
    Engine::Observable::Timer(messageSeconds)
        .Subscribe([ref] {
            if (ref) {
                Engine::GameObject::Destroy(ref.Get());
            }
        })
        .AddTo(element);
}

void StageStatusScreenView::ShowEnemyOptionButton(bool show) {
    if (enemyOptionButton) {
        enemyOptionButton->gameObject().SetActive(show);
    }
}

void StageStatusScreenView::ShowEnemyOption(std::function<void()> createViewAction) {
    if (!enemyOptionButton) {
        return;
    }
    ShowEnemyOptionButton(true);
    // Only our own listener goes; the click sound stays.
    if (enemyOptionListener >= 0) {
        enemyOptionButton->onClick.RemoveListener(enemyOptionListener);
    }
    enemyOptionListener = enemyOptionButton->onClick.AddListener(std::move(createViewAction));
}

void StageStatusScreenView::ShowNextWave(const std::vector<PreviewEntry>& entries) {
    if (!previewPane || !previewContainer) {
        return;
    }
    previewContainer->Clear();
    previewFilled = !entries.empty();
    // Two flags decide the pane. Rows filled in while the preview is hidden stay out of sight
    // until HidePreview(false), and that call does not bring up an empty pane.
    previewPane->SetActive(previewFilled && !previewHidden);
    for (size_t i = 0; i < entries.size() && i < previewRows; ++i) {
        const PreviewEntry& entry = entries[i];
        Engine::GameObject& element = previewContainer->InstantiateElement(0);
        auto* parts = element.GetComponent<Orvane::Core::CommonListElement>();
        // An element without the list component stays in the container as the prefab made it, and
        // the next entry is tried.
        if (!parts) {
            continue;
        }
        // Slots go by position in the prefab: text 0 is the name, text 1 the count, such as "x12",
        // and object 0 the boss mark. Sizes are checked first, so an element with fewer slots
        // shows what it can.
        if (parts->texts.size() > 0 && parts->texts[0]) {
            parts->texts[0]->text = Master::GetEnemyMaster(entry.kind)->name;
        }
        if (parts->texts.size() > 1 && parts->texts[1]) {
            parts->texts[1]->text = Prefixed("x", entry.count);
        }
        if (!parts->objects.empty() && parts->objects[0]) {
            parts->objects[0]->SetActive(entry.boss);
        }
    }
}

void StageStatusScreenView::HidePreview(bool hidden) {
    previewHidden = hidden;
    if (previewPane) {
        previewPane->SetActive(previewFilled && !previewHidden);
    }
}

void StageStatusScreenView::Bind(StageStatusScreenView& self, Engine::FieldReader& fields) {
    fields.Read("lifeIcon", self.lifeIcon);
    fields.Read("moneyIcon", self.moneyIcon);
    fields.Read("titleText", self.titleText);
    fields.Read("waveMessage", self.waveMessage);
    fields.Read("waveMessageText", self.waveMessageText);
    fields.Read("wavePane", self.wavePane);
    fields.Read("waveText", self.waveText);
    fields.Read("lifePane", self.lifePane);
    fields.Read("lifeText", self.lifeText);
    fields.Read("moneyPane", self.moneyPane);
    fields.Read("moneyText", self.moneyText);
    fields.Read("bulletText", self.bulletText);
    fields.Read("messageContainer", self.messageContainer);
    fields.Read("enemyOptionButton", self.enemyOptionButton);
    fields.Read("debugWinButton", self.debugWinButton);
    fields.Read("previewPane", self.previewPane);
    fields.Read("previewContainer", self.previewContainer);
}

}  // namespace Project
