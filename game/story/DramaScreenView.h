#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// The story's full-screen black veil and its line of text.
class DramaScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Drama/DramaScreenView";
    static constexpr int sortTier = 3;

    Engine::Ref<Engine::UIImage> veil;
    Engine::Ref<Engine::Text> text;
    // A dark band behind the text, shown only while there is a message (optional).
    Engine::Ref<Engine::GameObject> textBand;

    static DramaScreenView& Create();

    void SetMessage(const std::string& message);
    // From clear black to opaque black.
    void VeilFadeIn(float duration);
    // From opaque black to clear black.
    void VeilFadeOut(float duration);
    float veilAlpha() const;

    void Awake() override;
    void OnDestroy() override;

    static void Bind(DramaScreenView& self, Engine::FieldReader& fields);

private:
    void FadeVeil(float from, float to, float duration);

    Engine::Tween _tween;
};

}  // namespace Project
