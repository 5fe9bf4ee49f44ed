/*
 * Holds each stream as a static inside its accessor, so it is created on the first call and every
 * later call returns the same object. This also spares other static objects any worry about
 * initialisation order.
 */
#include "game/data/GameEvents.h"

namespace Project {

Engine::ReactiveProperty<Project::GameState>& GameEvents::GameState() {
    // A property needs a starting value, so Interval is what is seen before any battle has set a
    // state.
    static Engine::ReactiveProperty<Project::GameState> state(Project::GameState::Interval);
    return state;
}

Engine::Subject<glm::ivec2>& GameEvents::TileSelected() {
    static Engine::Subject<glm::ivec2> stream;
    return stream;
}

Engine::Subject<bool>& GameEvents::TargetUnderSelection() {
    static Engine::Subject<bool> stream;
    return stream;
}

Engine::ReactiveProperty<float>& GameEvents::ZoomLevel() {
    static Engine::ReactiveProperty<float> zoom(1.0f);
    return zoom;
}

Engine::Subject<std::string>& GameEvents::Message() {
    static Engine::Subject<std::string> stream;
    return stream;
}

Engine::Subject<>& GameEvents::EnemyGoal() {
    static Engine::Subject<> stream;
    return stream;
}

Engine::Subject<Engine::GameObject*>& GameEvents::WorldUICreated() {
    static Engine::Subject<Engine::GameObject*> stream;
    return stream;
}

}  // namespace Project
