/*
 * Shows an enemy's life gauge, ailment icons and floating numbers. SetEnemy ties the view to one
 * enemy: its events bring up damage and miss texts, and its disposal sends the view back to the
 * pool. Gauge and icons are polled instead: FixedUpdate compares a snapshot from Read with the
 * last one and refreshes only on a difference. The same step moves the texts, which are held
 * oldest first. Enemies are held through a pooled reference, so each use checks that the enemy is
 * still there.
 */
#include "game/enemies/EnemyStatusView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "game/data/EnumText.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EnemyView.h"
#include "game/framework/SimpleSubject.h"
#include "game/pool/ReusablePool.h"

namespace Project {

namespace {
// Successive numbers wander from the last one and jump back once they stray this far.
constexpr float wanderLimit = 15.0f;
// Room between icons, in the view's canvas units.
constexpr float iconGap = 2.0f;

// Flips the sign half the time, so an offset keeps its minimum size yet falls on either side.
float EitherSign(float magnitude) {
    return Engine::Random::value() < 0.5f ? -magnitude : magnitude;
}
}  // namespace

void EnemyStatusView::Register() {
    Engine::ComponentRegistry::Register<EnemyStatusView>("EnemyStatusView", &EnemyStatusView::Bind);
}

void EnemyStatusView::Bind(EnemyStatusView& view, Engine::FieldReader& fields) {
    fields.Read("lifeGauge", view.lifeGauge);
    fields.Read("anchor", view.anchor);
    fields.Read("camoIcon", view.camoIcon);
    fields.Read("slowIcon", view.slowIcon);
    fields.Read("stunIcon", view.stunIcon);
    fields.Read("burningIcon", view.burningIcon);
    fields.Read("poisionIcon", view.poisionIcon);
    fields.Read("damageTextRoot", view.damageTextRoot);
    fields.Read("enemyName", view.enemyName);
}

EnemyStatusView& EnemyStatusView::Create(Engine::GameObject* parent) {
    static const std::string key(prefabPath);
    return ReusablePool::Pop<EnemyStatusView>(key, parent);
}

// Starts over for a new enemy, also when the view still follows another: texts and the old
// disposal subscription are dropped before the new ones are set up.
void EnemyStatusView::SetEnemy(EnemyView& target) {
    // Made room for once per pooled view, not at a hit.
    damageTexts.reserve(textsAtOnce);
    if (damageTextRoot) {
        // Room for a full set and the one replacing its oldest, with the holes they leave.
        damageTextRoot->gameObject().ReserveChildren(textsAtOnce * 2 + 2);
    }
    ClearTexts();
    enemy = PooledRef<EnemyView>(target);
    if (anchor) {
        anchor->Follow(target.transform(), {0.0f, height, 0.0f});
    }
    if (enemyName) {
        enemyName->text = EnumToString(target.Kind());
    }
    // Otherwise the former enemy's disposal could send this view away while it follows the new
    // one.
    if (enemyGone) {
        enemyGone->Dispose();
    }
    enemyGone = target.OnDispose().Subscribe([this] { Dispose(); });
    hitListener =
        target.OnTakeDamage.Subscribe([this](float damage, bool critical) { ShowDamage(damage, critical); });
    missListener = target.OnMiss.Subscribe([this] { ShowMiss(); });
    oldSpawnPos = glm::vec3(0.0f);
    shownIcons.fill(true);  // so the first refresh sets every icon
    // Taken before the refresh, so the next fixed step compares against what is already on show.
    shown = Read();
    Refresh();
}

// A point one unit above the enemy, or the world origin once the enemy is gone.
glm::vec3 EnemyStatusView::GetPosition() const {
    const EnemyView* live = enemy.Get();
    return live ? live->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f);
}

// Gathers the values the gauge and icons depend on. Anything new they come to show must be added
// here too, or its changes will not trigger a refresh.
EnemyStatusView::Shown EnemyStatusView::Read() const {
    const EnemyView* live = enemy.Get();
    if (!live) {
        return {};
    }
    return {live->IsActive(), live->IsCamo(), live->Debuffs().Kinds(), live->Status().life,
            live->GetMaxHealth()};
}

void EnemyStatusView::FixedUpdate() {
    if (const Shown now = Read(); now != shown) {
        shown = now;
        Refresh();
    }
    // From the newest back, so removing one leaves the rest to visit.
    for (size_t i = damageTexts.size(); i-- > 0;) {
        DamageTextView* text = damageTexts[i].Get();
        // An empty reference means the text has already left this use, so only its entry is
        // removed; a text whose life is over is disposed first.
        if (!text || !text->Step()) {
            if (text) {
                text->Dispose();
            }
            damageTexts.erase(damageTexts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Shown only while the enemy is hurt and alive; an enemy with no maximum life shows nothing.
void EnemyStatusView::Refresh() {
    RefreshIcons();
    if (!lifeGauge) {
        return;
    }
    const EnemyView* live = enemy.Get();
    const float maximum = live ? live->GetMaxHealth() : 0.0f;
    // A missing enemy gives a maximum of 0, so live is not read when null. Life 7 of 10 fills 0.7
    // and shows; 10 of 10 and 0 of 10 both hide the gauge.
    const float fill = maximum > 0.0f ? live->Status().life / maximum : 0.0f;
    const bool shown = fill > 0.0f && fill < 1.0f;
    if (lifeGauge->gameObject().activeSelf() != shown) {
        lifeGauge->gameObject().SetActive(shown);
    }
    lifeGauge->fillAmount = fill;
}

// A frozen enemy has its ice to show and gets no icon.
void EnemyStatusView::RefreshIcons() {
    const EnemyView* live = enemy.Get();
    // An enemy that is gone or inactive turns every icon off.
    const bool active = live && live->IsActive();
    const std::array<bool, 5> now{
        active && live->IsCamo(),
        active && live->Debuffs().Has(DebuffKind::Slow),
        active && live->Debuffs().Has(DebuffKind::Stun),
        active && live->Debuffs().Has(DebuffKind::Burning),
        active && live->Debuffs().Has(DebuffKind::Poison),
    };
    if (now == shownIcons) {
        return;
    }
    shownIcons = now;
    // The shown icons line up centred over the gauge, so one ailment never floats off on its own.
    const std::array<Engine::GameObject*, 5> icons{camoIcon.Get(), slowIcon.Get(), stunIcon.Get(),
                                                   burningIcon.Get(), poisionIcon.Get()};
    std::array<Engine::RectTransform*, 5> rects{};
    float width = 0.0f;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]) {
            continue;
        }
        if (icons[i]->activeSelf() != now[i]) {
            icons[i]->SetActive(now[i]);
        }
        // Hidden icons stay null here and take no room in the row. One without a RectTransform is
        // still switched on or off, but not placed.
        rects[i] = now[i] ? dynamic_cast<Engine::RectTransform*>(&icons[i]->transform()) : nullptr;
        if (rects[i]) {
            // The gap is added only from the second icon on: two icons 10 wide make 10 + 2 + 10 =
            // 22.
            width += rects[i]->sizeDelta.x + (width > 0.0f ? iconGap : 0.0f);
        }
    }
    // Positions are treated as left edges. For that width of 22 the icons go to -11 and 1, which
    // centres the row if their pivots are on the left.
    float along = -0.5f * width;
    for (Engine::RectTransform* rect : rects) {
        if (rect) {
            rect->anchoredPosition.x = along;
            along += rect->sizeDelta.x + iconGap;
        }
    }
}

// Returns null when there is no root to hang texts on; otherwise makes room if the set is full and
// appends the new text, which keeps the oldest in front.
DamageTextView* EnemyStatusView::AddText(glm::vec3 localPosition) {
    if (!damageTextRoot) {
        return nullptr;
    }
    if (damageTexts.size() >= textsAtOnce) {
        // A crowd of numbers over one enemy reads as none: the oldest makes way.
        if (DamageTextView* oldest = damageTexts.front().Get()) {
            oldest->Dispose();
        }
        damageTexts.erase(damageTexts.begin());
    }
    DamageTextView& text = DamageTextView::Create(&damageTextRoot->gameObject());
    // Set after Create, because OnReuse puts a text back at its parent's origin.
    text.transform().SetLocalPosition(localPosition);
    damageTexts.emplace_back(text);
    return &text;
}

void EnemyStatusView::ShowDamage(float damage, bool critical) {
    // Damage is shown at about ten times its value with some spread: 2.5 gives between 22 and 27.
    // Anything under about 0.09 rounds down to 0 and shows nothing.
    const int shown = static_cast<int>(std::floor(damage * Engine::Random::Range(9.0f, 11.0f)));
    if (shown <= 0 || !damageTextRoot) {
        return;
    }
    // Steps away from the last number so the two do not cover each other. From the origin, x lands
    // 5 to 30 to either side, and y between -25 and -15 or between -5 and 5.
    const glm::vec3 at(oldSpawnPos.x + EitherSign(Engine::Random::Range(5.0f, 30.0f)),
                       oldSpawnPos.y + EitherSign(Engine::Random::Range(5.0f, 15.0f)) - 10.0f, oldSpawnPos.z);
    // Ample for a positive int, which has at most ten digits plus the terminator.
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", shown);
    if (DamageTextView* text = AddText(at)) {
        text->SetText(std::string_view(digits, static_cast<size_t>(length)), critical);
    }
    // The test looks at the previous place, not the new one. A number at (20, -5) is kept although
    // it is past the limit; the next is placed around it, and only then does the walk restart from
    // the origin.
    oldSpawnPos = glm::length(oldSpawnPos) >= wanderLimit ? glm::vec3(0.0f) : at;
}

void EnemyStatusView::ShowMiss() {
    // Misses scatter around the centre and leave the damage numbers' walk untouched.
    const glm::vec3 at(Engine::Random::Range(-10.0f, 10.0f), Engine::Random::Range(-10.0f, 10.0f), 0.0f);
    if (DamageTextView* text = AddText(at)) {
        text->SetText(missText, false);
    }
}

// Sends back the texts still held; an empty reference has nothing left to return.
void EnemyStatusView::ClearTexts() {
    for (auto& held : damageTexts) {
        if (DamageTextView* text = held.Get()) {
            text->Dispose();
        }
    }
    damageTexts.clear();
}

void EnemyStatusView::Dispose() {
    // Reached both from outside and through the enemy's own disposal, so a second call must do
    // nothing.
    if (!IsHandedOut()) {
        return;
    }
    if (enemyGone) {
        enemyGone->Dispose();
        enemyGone.reset();
    }
    // Listeners go before the texts, so no hit can add a text to a view on its way out.
    hitListener.Dispose();
    missListener.Dispose();
    ClearTexts();
    // From here Read and Refresh treat the enemy as gone.
    enemy = {};
    if (anchor) {
        anchor->target = {};
    }
    // Last, so the view enters the pool with no enemy, texts or anchor target left from this use.
    ReusableView::Dispose();
}

}  // namespace Project
