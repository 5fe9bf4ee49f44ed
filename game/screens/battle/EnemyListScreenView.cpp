/*
 * Lets the player compose the next wave by clicking enemy kinds, and keeps two lists in step: the
 * wave entries and the rows that display them. Row i always stands for entry i, so code that adds
 * or removes one must do the same to the other at the same place. A click on a kind goes through
 * AddEnemyToNextWave, which raises an existing entry or appends a new one with its row. Entries
 * appended from outside through NextWaveEnemies get their rows in Update.
 */
#include "game/screens/battle/EnemyListScreenView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

namespace {
// Gives null both for an index past the end and for an empty slot, so callers need a single check.
Engine::Text* TextAt(const Orvane::Core::CommonListElement& element, size_t index) {
    return index < element.texts.size() ? element.texts[index].Get() : nullptr;
}

Engine::Button* ButtonAt(const Orvane::Core::CommonListElement& element, size_t index) {
    return index < element.buttons.size() ? element.buttons[index].Get() : nullptr;
}
}  // namespace

EnemyListScreenView& EnemyListScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<EnemyListScreenView>(path, tier);
}

Orvane::Core::SimpleSubject& EnemyListScreenView::MoveCompleted() {
    return background->MoveCompleted;
}

void EnemyListScreenView::Start() {
    if (clearEnemiesButton) {
        clearEnemiesButton->onClick.AddListener([this] { Clear(); });
    }
}

// The image's file name is the kind's enum text, so a new kind needs a picture of the same name.
std::shared_ptr<Engine::Sprite> EnemyListScreenView::Thumbnail(EnemyKind kind) {
    return Engine::Sprite::Load("Images/Enemy/Thumbnails/" + EnumToString(kind));
}

void EnemyListScreenView::Show(GameView&) {
    // Filled once, however often the background comes back in.
    if (shown) {
        return;
    }
    shown = true;
    if (closeButton) {
        closeButton->onClick.AddListener([this] {
            // Read at click time, so CloseAction may be set or replaced after Show. It runs before
            // the panel starts to hide.
            if (CloseAction) {
                CloseAction();
            }
            HideView();
        });
    }
    for (const auto& master : Master::GetEnemyMasters()) {
        auto* element =
            enemyButtonContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
        if (Engine::Text* name = TextAt(*element, 0)) {
            name->text = master->name;
        }
        auto thumbnail = Thumbnail(master->kind);
        if (element->image()) {
            element->image()->sprite = thumbnail;
        }
        if (Engine::Button* button = element->button()) {
            // The listener holds a plain pointer, so the master record has to outlive the button.
            // The sprite is captured as a shared pointer and reused for the next-wave row instead
            // of being loaded again.
            const EnemyMaster* picked = master.get();
            button->onClick.AddListener(
                [this, picked, thumbnail] { AddEnemyToNextWave(*picked, thumbnail); });
        }
    }
}

void EnemyListScreenView::DisplayView() {
    // HideView leaves the object inactive, so it is switched back on before the slide in begins.
    gameObject().SetActive(true);
    if (background) {
        background->SlideToDefault();
    }
}

void EnemyListScreenView::HideView() {
    if (!background) {
        gameObject().SetActive(false);
        return;
    }
    // Deactivation waits for the slide's callback; doing it at once would make the panel vanish
    // instead of sliding out.
    background->SlideToTarget([this] { gameObject().SetActive(false); });
}

// Keeps one entry per kind: picking the same kind three times gives one row with amount 3, not
// three rows.
void EnemyListScreenView::AddEnemyToNextWave(const EnemyMaster& master,
                                             std::shared_ptr<Engine::Sprite> thumbnail) {
    auto same = std::find_if(nextWaveEnemies.begin(), nextWaveEnemies.end(),
                             [&master](const WaveEnemyInfo& entry) { return entry.kind == master.kind; });
    if (same != nextWaveEnemies.end()) {
        ++same->amount;
        ShowAmount(static_cast<size_t>(same - nextWaveEnemies.begin()));
        return;
    }
    // The entry has to exist before its row is made, because AddElement ends by showing the amount
    // stored at the row's index.
    nextWaveEnemies.push_back({master.kind, 1, spawnInterval, false});
    AddElement(master, std::move(thumbnail));
}

// Relies on the prefab's slot order: text 0 is the name and text 1 the amount, button 0 is plus
// and button 1 minus. A null thumbnail, as Update passes, is loaded from the kind.
void EnemyListScreenView::AddElement(const EnemyMaster& master, std::shared_ptr<Engine::Sprite> thumbnail) {
    auto* element =
        nextWaveButtonContainer->InstantiateElement(0).GetComponent<Orvane::Core::CommonListElement>();
    if (Engine::Text* name = TextAt(*element, 0)) {
        name->text = master.name;
    }
    if (element->image()) {
        element->image()->sprite = thumbnail ? thumbnail : Thumbnail(master.kind);
    }
    if (Engine::Button* plus = ButtonAt(*element, 0)) {
        plus->onClick.AddListener([this, element] { OnNextWaveElementClicked_Increase(*element); });
    }
    if (Engine::Button* minus = ButtonAt(*element, 1)) {
        minus->onClick.AddListener([this, element] { OnNextWaveElementClicked_Decrease(*element); });
    }
    nextWaveElements.emplace_back(element);
    ShowAmount(nextWaveElements.size() - 1);
}

void EnemyListScreenView::Update() {
    // The battle gives an empty list its one Zenkel; it is shown as an entry like any other.
    while (nextWaveElements.size() < nextWaveEnemies.size()) {
        // The number of rows is also the index of the first entry without one: with 2 rows and 3
        // entries, entry 2 is next.
        const auto master = Master::GetEnemyMaster(nextWaveEnemies[nextWaveElements.size()].kind);
        // Stops here instead of skipping the entry, since a later row would then stand for the
        // wrong entry. The next frame tries again.
        if (!master) {
            return;
        }
        AddElement(*master, nullptr);
    }
}

void EnemyListScreenView::OnNextWaveElementClicked_Increase(Orvane::Core::CommonListElement& element) {
    ChangeNextWaveElementAmountValue(element, 1);
}

void EnemyListScreenView::OnNextWaveElementClicked_Decrease(Orvane::Core::CommonListElement& element) {
    ChangeNextWaveElementAmountValue(element, -1);
}

void EnemyListScreenView::ChangeNextWaveElementAmountValue(Orvane::Core::CommonListElement& element,
                                                           int delta) {
    // The row is found by identity at each click, because removing an earlier row shifts the
    // indices of those after it.
    auto found = std::find_if(nextWaveElements.begin(), nextWaveElements.end(),
                              [&element](const auto& each) { return each.Get() == &element; });
    if (found == nextWaveElements.end()) {
        return;
    }
    const auto index = static_cast<size_t>(found - nextWaveElements.begin());
    nextWaveEnemies[index].amount += delta;
    // A minus on amount 1 gives 0, which removes the entry and its row instead of showing a zero.
    if (nextWaveEnemies[index].amount > 0) {
        ShowAmount(index);
        return;
    }
    nextWaveEnemies.erase(nextWaveEnemies.begin() + static_cast<std::ptrdiff_t>(index));
    nextWaveElements.erase(found);
    Engine::GameObject::Destroy(&element.gameObject());
}

void EnemyListScreenView::ShowAmount(size_t index) {
    if (index >= nextWaveElements.size() || !nextWaveElements[index]) {
        return;
    }
    if (Engine::Text* amount = TextAt(*nextWaveElements[index], 1)) {
        amount->text = std::to_string(nextWaveEnemies[index].amount);
    }
}

// Both lists are emptied together, so Update finds equal sizes and adds no rows back.
void EnemyListScreenView::Clear() {
    for (auto& element : nextWaveElements) {
        if (element) {
            Engine::GameObject::Destroy(&element->gameObject());
        }
    }
    nextWaveElements.clear();
    nextWaveEnemies.clear();
}

void EnemyListScreenView::Bind(EnemyListScreenView& self, Engine::FieldReader& fields) {
    fields.Read("background", self.background);
    fields.Read("closeButton", self.closeButton);
    fields.Read("clearEnemiesButton", self.clearEnemiesButton);
    fields.Read("enemyButtonContainer", self.enemyButtonContainer);
    fields.Read("nextWaveButtonContainer", self.nextWaveButtonContainer);
}

}  // namespace Project
