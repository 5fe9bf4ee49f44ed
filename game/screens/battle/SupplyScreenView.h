#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/battle/ActOnce.h"
#include "game/screens/battle/SupplyButton.h"
#include "game/stages/SkillData.h"

namespace Project {

// After a wave: three of four rewards (coins, lives, tomato carts, tomato showers) pop in after two
// seconds; the first one taken closes the screen, and no other can be taken.
class SupplyScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/SupplyScreenView";
    static constexpr int tier = 10;
    static constexpr float wait = 2.0f;

    enum class Offer { Money, Life, Carts, Showers };
    struct Shown {
        Offer offer;
        int quantity;
        Engine::Ref<SupplyButton> button;
    };

    static SupplyScreenView& Create();
    static int MoneyQuantity(int wave);
    static int LifeQuantity(int wave);

    Engine::Ref<Orvane::Core::CommonContainer> buttonContainer;
    std::vector<Engine::Ref<Engine::GameObject>> messages;
    std::string moneySprite, lifeSprite;

    void SetContext(int wave, std::function<void(int)> moneyCallback, std::function<void(int)> lifeCallback,
                    std::function<void(SkillData)> skillCallback);
    // A tap on offer `index`, when set, goes here instead of taking it at once (the battle's command).
    std::function<void(size_t)> tapped;

    const std::vector<Shown>& Offers() const { return shown; }
    // Whether the offers have grown in and can be taken.
    bool Ready() const;
    // Takes offer `index` as its tap would; false when it cannot be taken (not shown yet, or already
    // taken).
    bool Take(size_t index);
    void Tap(size_t index);

    static void Bind(SupplyScreenView& self, Engine::FieldReader& fields);

private:
    void Add(Offer offer, int quantity, const std::string& sprite, float delay);
    void Claim(Offer offer, int quantity);

    std::function<void(int)> moneyCallback, lifeCallback;
    std::function<void(SkillData)> skillCallback;
    std::vector<Shown> shown;
    ActOnce once;
    bool tapSent = false;
};

}  // namespace Project
