#pragma once

#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"

namespace Engine {

// Per-frame input state built from SDL events. Each frame: BeginFrame(), then every pending event
// through HandleEvent, then game code reads the state.
class Input {
public:
    static void BeginFrame();
    static void HandleEvent(const SDL_Event& event);
    // Forgets everything (tests, losing focus).
    static void Reset();

    // The mouse (while its left button is held) first, then fingers in the order they went down.
    // Touches that ended this frame are still listed, with phase Ended or Canceled.
    static int touchCount() { return static_cast<int>(touchList.size()); }
    static const Touch& GetTouch(int index) { return touchList.at(static_cast<size_t>(index)); }
    static const std::vector<Touch>& touches() { return touchList; }

    // "Mouse ScrollWheel": 0.1 per wheel notch this frame, positive away from the user. Unknown
    // axis names are reported once and read 0.
    static float GetAxis(std::string_view axisName);

    static bool GetKey(SDL_Keycode key);
    static bool GetKeyDown(SDL_Keycode key);
    static bool GetKeyUp(SDL_Keycode key);

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition() { return mouse; }
    // False until the mouse has moved over the window (a touch-only device).
    static bool mousePresent() { return mouseSeen; }

    static constexpr int mouseFingerId = 0;

private:
    static Touch* FindTouch(int fingerId);
    static void PressTouch(int fingerId, glm::vec2 position);
    static void MoveTouch(int fingerId, glm::vec2 position);
    static void ReleaseTouch(int fingerId, glm::vec2 position, TouchPhase endPhase);
    static int FingerSlot(SDL_FingerID finger, bool create);
    static glm::vec2 FromWindow(int x, int y);

    static inline std::vector<Touch> touchList;
    static inline std::vector<SDL_FingerID> fingerSlots;  // index + 1 is the finger id we hand out
    static inline std::vector<SDL_Keycode> keysHeld, keysDown, keysUp;
    static inline int buttonsHeld = 0, buttonsDown = 0, buttonsUp = 0;
    static inline float wheelNotches = 0;
    static inline glm::vec2 mouse{0.0f};
    static inline bool mouseSeen = false;
};

}  // namespace Engine
