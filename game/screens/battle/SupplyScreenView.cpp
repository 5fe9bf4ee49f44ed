/*
 * Draws three different rewards out of four and lets the player take one. SetContext stores the
 * callbacks and adds the offers to `shown`, whose indexes Tap and Take use. Tap takes the offer
 * itself or, when `tapped` is set, passes the index to that handler. Take refuses what cannot be
 * claimed yet or any more, then runs Claim through `once`, which pays out through the matching
 * callback and disposes the screen.
 */
#include "game/screens/battle/SupplyScreenView.h"

#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/data/EnumText.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/Prefixed.h"

namespace Project {

namespace {
constexpr int cartUses = 5;
constexpr int showerUses = 2;
constexpr float popSeconds = 0.2f;

// A reward still growing in cannot be hit yet.
bool Grown(const SupplyScreenView::Shown& offer) {
    // Just under 1 to allow for rounding at the end of the tween. An offer without a frame never
    // counts as grown, so it cannot be taken and keeps Ready false.
    return offer.button && offer.button->frame && offer.button->frame->transform().localScale().x >= 0.999f;
}

void Pop(Engine::GameObject& part, float delay) {
    // Set at once, so that the part is invisible during its delay and not yet grown.
    part.transform().SetLocalScale(glm::vec3(0.0f));
    Engine::Tween::Scale(part.transform(), 1.0f, popSeconds).SetEase(Engine::Ease::OutBounce).SetDelay(delay);
}
}  // namespace

SupplyScreenView& SupplyScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<SupplyScreenView>(path, tier);
}

int SupplyScreenView::MoneyQuantity(int wave) {
    // Wave 4 gives 225.
    return 25 * wave + 125;
}

int SupplyScreenView::LifeQuantity(int wave) {
    // The fraction is cut off, so the amount rises by one every five waves: waves 1 to 4 give 2,
    // wave 5 gives 3.
    return static_cast<int>(static_cast<float>(wave) * 0.2f) + 2;
}

void SupplyScreenView::SetContext(int wave, std::function<void(int)> money, std::function<void(int)> life,
                                  std::function<void(SkillData)> skill) {
    moneyCallback = std::move(money);
    lifeCallback = std::move(life);
    skillCallback = std::move(skill);
    for (auto& message : messages) {
        if (message) {
            Pop(*message, wait);
        }
    }
    struct Candidate {
        Offer offer;
        int quantity;
        std::string sprite;
    };
    std::vector<Candidate> candidates{
        {Offer::Money, MoneyQuantity(wave), moneySprite},
        {Offer::Life, LifeQuantity(wave), lifeSprite},
        {Offer::Carts, cartUses, "Images/Skills/" + EnumToString(SkillKind::TomatoCart)},
        {Offer::Showers, showerUses, "Images/Skills/" + EnumToString(SkillKind::TomatoShower)},
    };
    for (int i = 0; i < 3; ++i) {
        const int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        // A copy, because the erase below moves the elements. Erasing the pick is what keeps the
        // three offers different.
        const Candidate chosen = candidates[static_cast<size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        // Rewards start 0.1 seconds apart, so the third is full size 0.4 seconds after `wait`.
        Add(chosen.offer, chosen.quantity, chosen.sprite, wait + 0.1f * static_cast<float>(i));
    }
}

void SupplyScreenView::Add(Offer offer, int quantity, const std::string& sprite, float delay) {
    auto* button = buttonContainer->InstantiateElement(0).GetComponent<SupplyButton>();
    if (button->icon && !sprite.empty()) {
        button->icon->sprite = Engine::Sprite::Load(sprite);
    }
    if (button->quantityText) {
        button->quantityText->text = Prefixed("+", quantity);
    }
    if (button->frame) {
        Pop(*button->frame, delay);
    }
    // Taken before the push, so it is the new entry's position. The listener keeps the index
    // rather than a reference, which would dangle when the vector grows.
    const size_t index = shown.size();
    shown.push_back({offer, quantity, Engine::Ref<SupplyButton>(button)});
    if (button->button) {
        button->button->onClick.AddListener([this, index] { Tap(index); });
    }
}

void SupplyScreenView::Tap(size_t index) {
    if (!tapped) {
        Take(index);
    } else if (!tapSent && !once.Acted() && Grown(shown[index])) {
        // Sent once: the command takes the offer, a second tap before it lands would only be refused.
        tapSent = true;
        tapped(index);
    }
}

bool SupplyScreenView::Ready() const {
    // all_of is true for an empty range, so without the first check the screen would be ready
    // before it has offers.
    return !shown.empty() && std::all_of(shown.begin(), shown.end(), Grown);
}

bool SupplyScreenView::Take(size_t index) {
    // A refusal changes nothing, so an offer that is still growing can be taken later.
    if (index >= shown.size() || once.Acted() || disposed()) {
        return false;
    }
    const Shown& offer = shown[index];
    if (!Grown(offer)) {
        return false;
    }
    // Captured by value, so the action has its own copy of the entry.
    once.Run([this, offer] { Claim(offer.offer, offer.quantity); });
    return true;
}

void SupplyScreenView::Claim(Offer offer, int quantity) {
    auto& sound = Engine::SoundManager::Instance();
    switch (offer) {
        case Offer::Money:
            if (moneyCallback) {
                moneyCallback(quantity);
            }
            sound.PlayLocalSound("Coin");
            break;
        case Offer::Life:
            if (lifeCallback) {
                lifeCallback(quantity);
            }
            sound.PlayLocalSound("Select");
            break;
        case Offer::Carts:
        case Offer::Showers:
            if (skillCallback) {
                skillCallback(SkillData(
                    offer == Offer::Carts ? SkillKind::TomatoCart : SkillKind::TomatoShower, quantity));
            }
            sound.PlayLocalSound("Select");
            break;
    }
    // Last, so that the callback has the reward before the screen closes.
    Dispose();
}

void SupplyScreenView::Bind(SupplyScreenView& self, Engine::FieldReader& fields) {
    fields.Read("buttonContainer", self.buttonContainer);
    fields.Read("messages", self.messages);
    fields.Read("moneySprite", self.moneySprite);
    fields.Read("lifeSprite", self.lifeSprite);
}

}  // namespace Project
