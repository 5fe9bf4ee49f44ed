/*
 * Runs the story as a chain: Play creates the director and the skip overlay and starts scene 0, a
 * scene's End event starts the next index, and an index past the list leads to Finish. A skip
 * leads to Finish as well, and the finished flag makes the later of the two do nothing.
 */
#include "game/story/StoryDirector.h"

#include "engine/scene/GameObject.h"

namespace Project {

const std::vector<StoryDirector::Scene>& StoryDirector::Scenes() {
    static const std::vector<Scene> scenes{
        {DramaKind::Earth, 0}, {DramaKind::InsideOfUfo, 0}, {DramaKind::Earth, 1}};
    return scenes;
}

StoryDirector& StoryDirector::Play(std::function<void()> finished) {
    auto& director = Engine::GameObject::Create("Story").AddComponent<StoryDirector>();
    director.onFinished = std::move(finished);
    director.skip = &DramaSkipScreenView::Create();
    // The handler tests a Ref, so a skip that arrives after the director is gone does nothing.
    Engine::Ref<StoryDirector> self = &director;
    director.skip->Skip.Subscribe([self] {
        if (self) {
            self->Finish();
        }
    });
    director.PlayScene(0);
    return director;
}

void StoryDirector::PlayScene(size_t index) {
    if (finished) {
        return;
    }
    if (index >= Scenes().size()) {
        Finish();
        return;
    }
    const auto& [kind, number] = Scenes()[index];
    DramaView& view = DramaView::Create(kind, number, nullptr);
    scene = &view;
    Engine::Ref<StoryDirector> self = &*this;
    view.End.Subscribe([self, index] {
        if (self) {
            self->PlayScene(index + 1);
        }
    });
}

void StoryDirector::Finish() {
    if (finished) {
        return;
    }
    // Set before the teardown, so an End or Skip event raised by it returns at once.
    finished = true;
    if (scene) {
        scene->Dispose();
    }
    scene = nullptr;
    if (skip) {
        skip->Dispose();
    }
    Engine::GameObject::Destroy(&gameObject());
    if (onFinished) {
        // Moved to a local, so the function stays alive even if running it destroys this director.
        auto callback = std::move(onFinished);
        callback();
    }
}

void StoryDirector::OnDestroy() {
    // Torn down from outside (a scene change): the story goes with it, without announcing an end.
    finished = true;
    if (scene) {
        scene->Dispose();
    }
    if (skip) {
        skip->Dispose();
    }
}

}  // namespace Project
