#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/data/DramaKind.h"
#include "game/story/DramaSkipScreenView.h"
#include "game/story/DramaView.h"

namespace Project {

// Plays the opening story, Earth 0, inside the UFO, Earth 1, under the skip overlay, and reports
// its end once, whether the last scene ended or the player skipped (even both in one frame).
class StoryDirector : public Engine::Component {
public:
    using Scene = std::pair<DramaKind, int>;
    static const std::vector<Scene>& Scenes();

    // Starts the story on an object of its own; `finished` is called once at its end.
    static StoryDirector& Play(std::function<void()> finished);

    bool isFinished() const { return finished; }
    // The scene now playing; null between scenes and after the end.
    DramaView* current() const { return scene.Get(); }

    void OnDestroy() override;

private:
    void PlayScene(size_t index);
    void Finish();

    std::function<void()> onFinished;
    Engine::Ref<DramaView> scene;
    Engine::Ref<DramaSkipScreenView> skip;
    bool finished = false;
};

}  // namespace Project
