#pragma once

namespace Engine {

class Application;

// Evaluates the enabled animators once a frame after Update, on the game clock, with or without a
// display; registers "Animator" for templates:
//   {"type": "Animator", "controller": "Animations/Enemy/Walker", "speed": 1}
class AnimationSystem {
public:
    static void Install(Application& app);
    // The template types alone, for programs that build templates without the runtime.
    static void RegisterComponents();
    // Advances every enabled animator by `deltaSeconds` (the frame hook; tests may call it).
    static void Update(float deltaSeconds);
};

}  // namespace Engine
