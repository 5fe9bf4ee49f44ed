/*
 * Turns the commands of a parsed script into SDL events and engine calls at their frames.
 * FeedInput is the entry point for a frame: it moves or ends the current gesture, lets go of keys
 * that are due, then starts the commands whose frame has come. Start passes pointer and key work
 * to helpers that each send one event to Input. The current gesture points into the script's own
 * list, so the script must outlive the player and stay unchanged while it plays.
 */
#include "app/ScriptPlayer.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace App {

using Kind = ScriptCommand::Kind;

ScriptPlayer::ScriptPlayer(const Script& script, ScriptDoHandler* doHandler)
    : script(script), doHandler(doHandler) {}

glm::ivec2 ScriptPlayer::ToWindow(glm::vec2 reference) {
    const glm::vec2 window =
        glm::vec2(static_cast<float>(Engine::Screen::width), static_cast<float>(Engine::Screen::height)) /
        Engine::Screen::pixelScale;
    // With a Screen of 2400 x 1080 and a pixelScale of 2 the window is 1200 x 540, so the
    // reference point (1200, 540) lands on (600, 270).
    const glm::vec2 point = reference / Script::referenceSize * window;
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

void ScriptPlayer::FeedInput() {
    // The Input phase runs before the frame is counted.
    const int frame = Engine::Time::frameCount + 1;
    // Old input ends before new input starts, so a tap due on the frame a drag ends finds the
    // button already up.
    if (gesture) {
        if (gesture->kind == Kind::Drag) {
            // A drag from frame 10 over 5 frames is at t = 0.4 on frame 12 and at `to` on frame
            // 15; `frames` must not be 0.
            const float t = static_cast<float>(frame - gesture->frame) / static_cast<float>(gesture->frames);
            MovePointer(glm::mix(gesture->from, gesture->to, t), true);
        }
        if (frame >= gesture->LastFrame()) {
            // Taps let go at `to` as well, so a tap command needs both points set.
            Press(gesture->to, false);
            gesture = nullptr;
        }
    }
    std::erase_if(heldKeys, [frame](const HeldKey& held) {
        if (frame < held.releaseFrame) {
            return false;
        }
        Key(held.key, false);
        return true;
    });
    const auto& commands = script.commands();
    for (; next < commands.size() && commands[next].frame <= frame; ++next) {
        Start(commands[next]);
    }
}

void ScriptPlayer::Start(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Tap:
        case Kind::Drag:
            // The pointer arrives with the button up, so the way there is not taken for a drag.
            MovePointer(command.from, false);
            Press(command.from, true);
            gesture = &command;
            break;
        case Kind::Key:
            Key(command.key, true);
            heldKeys.push_back({command.key, command.LastFrame()});
            break;
        case Kind::Wheel: {
            SDL_Event event{};
            event.type = SDL_MOUSEWHEEL;
            // The whole-notch field is rounded, so 0.4 becomes 0 here while preciseY keeps the
            // fraction.
            event.wheel.y = static_cast<Sint32>(std::lround(command.notches));
            event.wheel.preciseY = command.notches;
            event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            Engine::Input::HandleEvent(event);
            break;
        }
        case Kind::Screenshot:
            break;  // requested from the graphics system before the run
        case Kind::Quit:
            Engine::Application::Quit(0);
            break;
        case Kind::Do:
            if (doHandler) {
                doHandler->Run(command.text, command.args);
            }
            break;
    }
}

void ScriptPlayer::MovePointer(glm::vec2 reference, bool held) {
    const glm::ivec2 at = ToWindow(reference);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.state = held ? SDL_BUTTON_LMASK : 0;
    event.motion.x = at.x;
    event.motion.y = at.y;
    Engine::Input::HandleEvent(event);
}

void ScriptPlayer::Press(glm::vec2 reference, bool down) {
    const glm::ivec2 at = ToWindow(reference);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    Engine::Input::HandleEvent(event);
}

void ScriptPlayer::Key(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Engine::Input::HandleEvent(event);
}

}  // namespace App
