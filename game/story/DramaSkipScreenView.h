#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// The tap-anywhere overlay over the story. A player who has finished an exercise skips at once.
class DramaSkipScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Drama/DramaSkipScreenView";
    static constexpr int sortTier = 5;

    Orvane::Core::SimpleSubject Skip;
    Engine::Ref<Engine::Button> skipButton, skipBackground;

    static DramaSkipScreenView& Create();

    void Awake() override;
    void Start() override;

    static void Bind(DramaSkipScreenView& self, Engine::FieldReader& fields);

private:
    void SkipNow();
};

}  // namespace Project
