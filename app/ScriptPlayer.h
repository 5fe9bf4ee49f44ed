#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

#include "app/Script.h"

namespace App {

// Plays a script into the frame loop: its taps, drags, keys and wheel turns go to Input exactly as
// a player's events would, its quit and battle commands run at their frames. Screenshots are left
// to the caller, who asks the graphics system for them up front.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const Script& script, ScriptDoHandler* doHandler = nullptr);

    // Hands this frame's events to Input; meant for EngineOptions::inputFeed.
    void FeedInput();

    // A reference-screen point (origin top left) in window coordinates for the current window.
    static glm::ivec2 ToWindow(glm::vec2 reference);

private:
    void Start(const ScriptCommand& command);
    void MovePointer(glm::vec2 reference, bool held);
    void Press(glm::vec2 reference, bool down);
    static void Key(SDL_Keycode key, bool down);

    const Script& script;
    ScriptDoHandler* doHandler;
    size_t next = 0;
    const ScriptCommand* gesture = nullptr;  // the tap or drag holding the pointer
    struct HeldKey {
        SDL_Keycode key;
        int releaseFrame;
    };
    std::vector<HeldKey> heldKeys;
};

}  // namespace App
