#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/data/DramaKind.h"
#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"

namespace Project {

class DramaScreenView;

// One story scene: a set from a template, played by a timed sequence, announcing its end.
class DramaView : public Orvane::Core::AbstractView {
public:
    Orvane::Core::SimpleSubject End;

    // Selects and starts the scene of that index; an index the set has no scene for starts nothing.
    virtual void SetIndex(int index) = 0;

    // Builds "Prefabs/Drama/DramaView_<kind>" under `parent` (the scene root when null) and starts
    // scene `index`.
    static DramaView& Create(DramaKind kind, int index, Engine::GameObject* parent = nullptr);

    void OnDestroy() override;

protected:
    // The scene's black veil and text line; it goes with the scene.
    DramaScreenView& Overlay();
    // Fires End once and disposes the scene.
    void Finish();

private:
    Engine::Ref<DramaScreenView> overlay;
};

}  // namespace Project
