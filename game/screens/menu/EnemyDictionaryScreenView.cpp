/*
 * Lays out all enemy masters as cards in pages, lowest rank first. SetContext does the whole job
 * in order: it sorts the masters, creates enough pages and cards, collects the recorded kinds, and
 * then fills card k from master k. Known enemies show their name and open the detail screen, while
 * the others appear blacked out and unnamed.
 */
#include "game/screens/menu/EnemyDictionaryScreenView.h"

#include <algorithm>
#include <set>

#include "engine/core/Error.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"
#include "game/screens/menu/DictionaryCard.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/EnemyDetailScreenFactory.h"

namespace Project {

EnemyDictionaryScreenView* EnemyDictionaryScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<EnemyDictionaryScreenView>(kPath, kTier);
}

void EnemyDictionaryScreenView::SetContext() {
    if (DictionaryPorts::Navigator(*this, "Enemies", false) && title) {
        title->gameObject().SetActive(false);
    }
    DictionaryPorts::Footer(*this, ScreenCategory::Enemy);
    // The page size can come from the prefab's fields and is a divisor below, so zero must be
    // stopped here.
    if (enemyPerPage <= 0) {
        throw Engine::Error(std::string(kPath) + ": enemyPerPage must be above 0");
    }
    auto masters = Master::GetEnemyMasters();
    // The stable sort keeps masters of equal rank in the order Master returned them.
    std::stable_sort(masters.begin(), masters.end(),
                     [](const auto& a, const auto& b) { return a->rank < b->rank; });
    const int count = static_cast<int>(masters.size());
    // Rounds up: 23 enemies at 10 per page give 32 / 10 = 3 pages, and no enemies give none.
    const int pages = (count + enemyPerPage - 1) / enemyPerPage;
    enemyContainer->SetPages(pages);
    std::vector<EnemyDictionaryElementView*> elements;
    for (int page = 1; page <= pages; ++page) {
        // The last page takes the remainder: 3 cards for 23 enemies, but a full 10 for 20. The
        // cards thus add up to count, which elements[k] below depends on.
        const int onPage = page < pages || count % enemyPerPage == 0 ? enemyPerPage : count % enemyPerPage;
        const auto made = enemyContainer->CreatePageAndGetElements(onPage);
        elements.insert(elements.end(), made.begin(), made.end());
    }
    std::set<std::string, std::less<>> recorded;
    for (const auto& record : DataManager<LocalData>::Data().enemyRecords) {
        // Records store the kind as text, so the lookup below compares enum names.
        recorded.insert(record.enemyKind);
    }
    for (size_t k = 0; k < masters.size(); ++k) {
        const EnemyMaster& master = *masters[k];
        EnemyDictionaryElementView& element = *elements[k];
        const std::string kindName = EnumToString(master.kind);
        const bool known = master.knownByDefault || recorded.contains(kindName);
        // An unknown enemy still uses its own picture, and only the black tint hides it.
        const Engine::Color tint = known ? Engine::Color::white() : Engine::Color(0, 0, 0, 1);
        if (auto* card = element.gameObject().GetComponentInChildren<DictionaryCard>(true)) {
            card->Show(std::string(EnemyDictionaryElementView::thumbnailFolder) + kindName,
                       known ? master.name : "?", DictionaryCard::EnemyFamilyColor(master.kind), tint);
        }
        element.NameText()->text = known ? master.name : "?";
        const bool high = master.rank > 6;
        const Engine::Color color =
            high ? Engine::TryParseHtmlString("#5300FF").value_or(Engine::Color::white())
                 : Engine::Color::white();
        element.SetStar(high ? master.rank - 6 : master.rank, color);
        // A met enemy opens its page, where the player learns how to beat it.
        if (known && element.Button()) {
            // Copied because the click handler outlives the local masters list that master refers
            // into.
            const EnemyKind kind = master.kind;
            element.Button()->onClick.AddListener([kind] { EnemyDetailScreenFactory::Instantiate(kind); });
        }
    }
}

void EnemyDictionaryScreenView::Bind(EnemyDictionaryScreenView& self, Engine::FieldReader& fields) {
    fields.Read("enemyContainer", self.enemyContainer);
    fields.Read("title", self.title);
    fields.Read("enemyPerPage", self.enemyPerPage);
}

}  // namespace Project
