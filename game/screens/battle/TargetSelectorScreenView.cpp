/*
 * Lets the player pick a board tile from a fixed set of candidates. SetContext rings the
 * candidates, listens to the game-wide tile taps and announces that a target is being chosen.
 * OnTileSelected filters those taps and hands a matching one to the caller's action. Cancelling, a
 * matching tap without keepOpen, or a use count reaching zero closes the selector, and OnDestroy
 * then removes the rings and withdraws the announcement.
 */
#include "game/screens/battle/TargetSelectorScreenView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/data/GameEvents.h"
#include "game/data/VectorExtensions.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/TargetTileView.h"

namespace Project {

TargetSelectorScreenView& TargetSelectorScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<TargetSelectorScreenView>(path, tier);
}

void TargetSelectorScreenView::SetContext(std::function<void(glm::ivec2)> action,
                                          std::vector<glm::ivec2> tiles,
                                          Engine::ReactiveProperty<int>* quantity, const std::string& title,
                                          bool mandatory, bool keepOpen) {
    client = std::move(action);
    candidates = std::move(tiles);
    locked = keepOpen;
    if (titleText) {
        titleText->text = title;
    }
    if (quantityBadge) {
        quantityBadge->SetActive(quantity != nullptr);
    }
    if (quantity) {
        // With keepOpen set, a tap no longer closes the selector, so this count reaching zero is
        // what ends the choice.
        quantity
            ->Subscribe([this](int left) {
                if (quantityText) {
                    quantityText->text = std::to_string(left);
                }
                if (left <= 0) {
                    Dispose();
                }
            })
            .AddTo(*this);
    }
    if (cancelButton) {
        cancelButton->gameObject().SetActive(!mandatory);
        cancelButton->onClick.AddListener([this] { Dispose(); });
    }
    for (const glm::ivec2& tile : candidates) {
        TargetTileView& marker = TargetTileView::Create(nullptr);
        marker.transform().SetPosition(VectorExtensions::ToVector3InYPlaneScaled(tile));
        markers.emplace_back(&marker.gameObject());
    }
    GameEvents::TileSelected()
        .Subscribe([this](const glm::ivec2& address) { OnTileSelected(address); })
        .AddTo(*this);
    announced = true;
    GameEvents::TargetUnderSelection().OnNext(true);
}

void TargetSelectorScreenView::OnTileSelected(glm::ivec2 address) {
    // The tap event covers the whole board, so a tile outside the candidates is dropped here and
    // the selector keeps waiting.
    if (disposed() || std::find(candidates.begin(), candidates.end(), address) == candidates.end()) {
        return;
    }
    if (client) {
        client(address);
    }
    if (!locked) {
        Dispose();
    }
}

void TargetSelectorScreenView::OnDestroy() {
    for (auto& marker : markers) {
        if (marker) {
            Engine::GameObject::Destroy(marker.Get());
        }
    }
    markers.clear();
    // The flag is set only at the end of SetContext, so a selector closed before it got its
    // context sends no false for a true it never sent.
    if (announced) {
        announced = false;
        GameEvents::TargetUnderSelection().OnNext(false);
    }
}

void TargetSelectorScreenView::Bind(TargetSelectorScreenView& self, Engine::FieldReader& fields) {
    fields.Read("titleText", self.titleText);
    fields.Read("quantityText", self.quantityText);
    fields.Read("quantityBadge", self.quantityBadge);
    fields.Read("cancelButton", self.cancelButton);
}

}  // namespace Project
