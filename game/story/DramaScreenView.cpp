/*
 * Shows the story's message and fades its veil. Both fades go through FadeVeil, which keeps a
 * single tween in _tween, so a new fade replaces a running one. Veil, text and band may each be
 * unbound, and the calls then skip that part.
 */
#include "game/story/DramaScreenView.h"

#include "engine/resources/FieldReader.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

DramaScreenView& DramaScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<DramaScreenView>(path, sortTier);
}

void DramaScreenView::Bind(DramaScreenView& self, Engine::FieldReader& fields) {
    fields.Read("veil", self.veil);
    fields.Read("text", self.text);
    fields.Read("textBand", self.textBand);
}

void DramaScreenView::Awake() {
    // Clears the template's text and hides the band until a first message arrives.
    SetMessage("");
}

void DramaScreenView::SetMessage(const std::string& message) {
    if (text) {
        text->text = message;
    }
    if (textBand) {
        textBand->SetActive(!message.empty());
    }
}

void DramaScreenView::VeilFadeIn(float duration) {
    FadeVeil(0.0f, 1.0f, duration);
}

void DramaScreenView::VeilFadeOut(float duration) {
    FadeVeil(1.0f, 0.0f, duration);
}

float DramaScreenView::veilAlpha() const {
    return veil ? veil->color.a : 0.0f;
}

void DramaScreenView::FadeVeil(float from, float to, float duration) {
    if (!veil) {
        return;
    }
    // The old fade has to stop first, or two tweens would write the same colour.
    _tween.Kill();
    // Jumps to the starting alpha, whatever alpha an interrupted fade had reached.
    veil->color = Engine::Color(0, 0, 0, from);
    Engine::Ref<Engine::UIImage> image = veil;
    _tween = Engine::Tween::Fade([image] { return image->color; },
                                 [image](const Engine::Color& color) { image->color = color; }, to, duration)
                 .SetTarget(veil->gameObject());
}

void DramaScreenView::OnDestroy() {
    _tween.Kill();
}

}  // namespace Project
