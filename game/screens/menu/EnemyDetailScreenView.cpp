/*
 * Fills the detail screen of one enemy and steps round the list of known enemies. SetContext
 * rebuilds the list, looks up the requested kind and calls Change(0); the next and previous
 * buttons call Change with 1 and -1. All drawing therefore goes through Change, which moves index
 * and then rewrites each part of the screen from the enemy's master.
 */
#include "game/screens/menu/EnemyDetailScreenView.h"

#include <algorithm>

#include "engine/ui/UIImage.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/menu/DictionaryCounters.h"
#include "game/screens/menu/DictionaryPorts.h"

namespace Project {

void EnemyDetailScreenView::FillStars(Orvane::Core::CommonContainer& container, int count,
                                      Engine::Color color) {
    // Change runs again for each step, so without this the previous enemy's stars would stay
    // beside the new ones.
    container.Clear();
    for (int i = 0; i < count; ++i) {
        if (auto* star = container.InstantiateElement(0).GetComponent<Engine::UIImage>()) {
            star->color = color;
        }
    }
}

EnemyDetailScreenView* EnemyDetailScreenView::Create() {
    auto* view = Orvane::Core::ScreenLoader::Load<EnemyDetailScreenView>(kPath, kTier);
    // The view's own title is hidden only when Navigator returns true; Change keeps writing the
    // name to both.
    if (DictionaryPorts::Navigator(*view, "", true) && view->title) {
        view->title->gameObject().SetActive(false);
    }
    return view;
}

void EnemyDetailScreenView::Start() {
    if (nextButton) {
        nextButton->onClick.AddListener([this] { Change(1); });
    }
    if (prevButton) {
        prevButton->onClick.AddListener([this] { Change(-1); });
    }
    if (closeButton) {
        closeButton->onClick.AddListener([this] { Dispose(); });
    }
}

void EnemyDetailScreenView::SetContext(EnemyKind kind) {
    enemyKinds.clear();
    for (const auto& master : DictionaryCounters::KnownEnemies()) {
        enemyKinds.push_back(master->kind);
    }
    auto found = std::find(enemyKinds.begin(), enemyKinds.end(), kind);
    // A kind outside the list gives -1, which Change(0) wraps to the last known enemy.
    index = found == enemyKinds.end() ? -1 : static_cast<int>(found - enemyKinds.begin());
    Change(0);
}

void EnemyDetailScreenView::Change(int direction) {
    // With no entries the wrap below would yield count - 1 = -1 and index outside the vector.
    if (enemyKinds.empty()) {
        return;
    }
    const int count = static_cast<int>(enemyKinds.size());
    int next = index + direction;
    // Wraps at both ends. With five enemies, index 4 and direction 1 give 5, which becomes 0;
    // index 0 and direction -1 give -1, which becomes 4. A longer step past an end also lands on
    // the opposite end, not on the remainder.
    if (next < 0) {
        next = count - 1;
    } else if (next >= count) {
        next = 0;
    }
    index = next;
    const auto master = Master::GetEnemyMaster(enemyKinds[static_cast<size_t>(index)]);
    // index has already moved here, so the old content stays on screen while the next step
    // continues from the new position.
    if (!master) {
        return;
    }
    const std::string kindName = EnumToString(master->kind);
    if (title) {
        title->text = master->name;
    }
    DictionaryPorts::Navigator(*this, master->name, true);
    if (thumbnail) {
        thumbnail->Show("Images/Enemy/Thumbnails/" + kindName, master->name,
                        DictionaryCard::EnemyFamilyColor(master->kind), Engine::Color::white());
    }
    if (rankStarContainer) {
        // Stars restart above rank 6: rank 6 gives six white stars, rank 8 gives 8 - 6 = 2 in the
        // other colour.
        const bool high = master->rank >= 7;
        const Engine::Color color =
            high ? Engine::TryParseHtmlString("#FF00D0").value_or(Engine::Color::white())
                 : Engine::Color::white();
        FillStars(*rankStarContainer, high ? master->rank - 6 : master->rank, color);
    }
    if (speedText) {
        speedText->text = DictionaryCard::DefaultFloat(master->speed, "%.1f");
    }
    if (attributeText) {
        std::string attributes = master->camo ? "Camouflaged!\n" : "";
        if (master->rebornNumber > 0) {
            // If the spawned enemy has no master, its enum text stands in for the name.
            const auto reborn = Master::GetEnemyMaster(master->reborn);
            attributes += "It spawns " + std::to_string(master->rebornNumber) + " " +
                          (reborn ? reborn->name : EnumToString(master->reborn)) + "s when kiled.\n";
        }
        attributeText->text = attributes;
    }
    if (resistanceText) {
        std::string resistances;
        for (const auto& [kind, factor] : master->tolerances) {
            resistances += EnumToString(kind) + " Attacks\n";
        }
        resistanceText->text = resistances.empty() ? std::string("None") : resistances;
    }
    if (countersText) {
        countersText->text = DictionaryCounters::EnemyCounters(*master);
    }
}

void EnemyDetailScreenView::Bind(EnemyDetailScreenView& self, Engine::FieldReader& fields) {
    fields.Read("thumbnail", self.thumbnail);
    fields.Read("title", self.title);
    fields.Read("speedText", self.speedText);
    fields.Read("attributeText", self.attributeText);
    fields.Read("resistanceText", self.resistanceText);
    fields.Read("countersText", self.countersText);
    fields.Read("rankStarContainer", self.rankStarContainer);
    fields.Read("nextButton", self.nextButton);
    fields.Read("prevButton", self.prevButton);
    fields.Read("closeButton", self.closeButton);
}

}  // namespace Project
