/*
 * Folds SDL events into state that game code can poll at any point of the frame. Held keys, held
 * buttons and live touches last across frames, while the down and up records, wheel notches and
 * touch deltas cover one frame and are cleared by BeginFrame. The left mouse button and real
 * fingers share one touch list and the same press, move and release helpers. Positions are turned
 * into pixels with the origin at the lower left before they are stored.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace Engine {

namespace {
// Marks an entry of fingerSlots whose finger has lifted. The entry stays in place because the ids
// of later fingers depend on their index.
constexpr SDL_FingerID freeSlot = -1;

bool Contains(const std::vector<SDL_Keycode>& keys, SDL_Keycode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The bits follow the button numbers of GetMouseButton (1 << button), not SDL's own order, which
// puts middle before right. Other buttons give 0 and so leave the masks unchanged.
int ButtonBit(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}
}  // namespace

void Input::BeginFrame() {
    // Touches that ended last frame stayed listed so that game code could see the end; they go
    // now, before new events arrive.
    std::erase_if(touchList, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touchList) {
        // A touch that gets no event this frame keeps this phase; MoveTouch or ReleaseTouch
        // changes it otherwise.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
        touch.beganThisFrame = false;
    }
    keysDown.clear();
    keysUp.clear();
    buttonsDown = 0;
    buttonsUp = 0;
    wheelNotches = 0;
}

void Input::Reset() {
    touchList.clear();
    fingerSlots.clear();
    keysHeld.clear();
    keysDown.clear();
    keysUp.clear();
    buttonsHeld = buttonsDown = buttonsUp = 0;
    wheelNotches = 0;
    mouse = glm::vec2(0.0f);
    mouseSeen = false;
}

glm::vec2 Input::FromWindow(int x, int y) {
    // SDL counts y downwards from the top, so it is flipped: at pixelScale 2 and height 1080, y =
    // 100 becomes 880.
    return {static_cast<float>(x) * Screen::pixelScale,
            static_cast<float>(Screen::height) - y * Screen::pixelScale};
}

// Passes over finished touches, because an id can be pressed again in the frame it was released,
// and both touches are then listed under it.
Touch* Input::FindTouch(int fingerId) {
    for (Touch& touch : touchList) {
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended &&
            touch.phase != TouchPhase::Canceled) {
            return &touch;
        }
    }
    return nullptr;
}

void Input::PressTouch(int fingerId, glm::vec2 position) {
    Touch touch;
    touch.fingerId = fingerId;
    touch.position = position;
    if (fingerId == mouseFingerId) {
        touchList.insert(touchList.begin(), touch);
    } else {
        touchList.push_back(touch);
    }
}

void Input::MoveTouch(int fingerId, glm::vec2 position) {
    if (Touch* touch = FindTouch(fingerId)) {
        // Several motions may arrive in one frame, so the deltas add up to the whole movement
        // since BeginFrame.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A touch that goes down and moves in the same frame still reads Began; the movement shows
        // only in deltaPosition.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    }
}

void Input::ReleaseTouch(int fingerId, glm::vec2 position, TouchPhase endPhase) {
    if (Touch* touch = FindTouch(fingerId)) {
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        touch->phase = endPhase;
    }
}

// Maps SDL's finger ids to small ones starting at 1, since 0 is the mouse. With fingers A and B
// down as 1 and 2, lifting A frees 1 for the next finger while B stays 2. Returns -1 for an
// unknown finger unless `create` is set.
int Input::FingerSlot(SDL_FingerID finger, bool create) {
    auto found = std::find(fingerSlots.begin(), fingerSlots.end(), finger);
    if (found != fingerSlots.end()) {
        return static_cast<int>(found - fingerSlots.begin()) + 1;
    }
    if (!create) {
        return -1;
    }
    auto hole = std::find(fingerSlots.begin(), fingerSlots.end(), freeSlot);
    if (hole != fingerSlots.end()) {
        *hole = finger;
        return static_cast<int>(hole - fingerSlots.begin()) + 1;
    }
    fingerSlots.push_back(finger);
    return static_cast<int>(fingerSlots.size());
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Screen::width = event.window.data1;
                Screen::height = event.window.data2;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases nothing half-pressed: a held key or finger is lost with the focus.
                for (Touch& touch : touchList) {
                    touch.phase = TouchPhase::Canceled;
                }
                // Cleared without entries in keysUp or buttonsUp, so losing the focus does not by
                // itself make GetKeyUp or GetMouseButtonUp true.
                keysHeld.clear();
                buttonsHeld = 0;
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat must not count as a new press, or GetKeyDown would fire again and again
            // while a key is held.
            if (!event.key.repeat && !Contains(keysHeld, event.key.keysym.sym)) {
                keysHeld.push_back(event.key.keysym.sym);
                keysDown.push_back(event.key.keysym.sym);
            }
            break;
        case SDL_KEYUP:
            std::erase(keysHeld, event.key.keysym.sym);
            keysUp.push_back(event.key.keysym.sym);
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL makes up from touches would count every finger twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mouseSeen = true;
                mouse = FromWindow(event.motion.x, event.motion.y);
                // Does nothing unless the left button is down, as only then is there a live touch
                // with this id; the mouse position is kept either way.
                MoveTouch(mouseFingerId, mouse);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            mouseSeen = true;
            mouse = FromWindow(event.button.x, event.button.y);
            int bit = ButtonBit(event.button.button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                buttonsHeld |= bit;
                buttonsDown |= bit;
                // A second press while touch 0 is live would list it twice. After a cancel
                // FindTouch returns null, so a new press starts a new touch.
                if (bit == 1 && !FindTouch(mouseFingerId)) {
                    PressTouch(mouseFingerId, mouse);
                }
            } else {
                buttonsHeld &= ~bit;
                buttonsUp |= bit;
                if (bit == 1) {
                    ReleaseTouch(mouseFingerId, mouse, TouchPhase::Ended);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
            // In flipped mode SDL reports the wheel with its sign reversed; negating it keeps
            // positive as away from the user.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                notches = -notches;
            }
            wheelNotches += notches;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches that SDL makes up from the mouse: the mouse is already finger 0.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            // SDL gives finger positions as fractions of the window from the top left: (0.25,
            // 0.25) in 2400 x 1080 becomes (600, 810).
            glm::vec2 position(event.tfinger.x * static_cast<float>(Screen::width),
                               (1.0f - event.tfinger.y) * static_cast<float>(Screen::height));
            // Only a finger going down may take a slot; a motion or lift of an unknown finger gets
            // -1 and is ignored.
            int id = FingerSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) {
                break;
            }
            if (event.type == SDL_FINGERDOWN) {
                PressTouch(id, position);
            } else if (event.type == SDL_FINGERMOTION) {
                MoveTouch(id, position);
            } else {
                ReleaseTouch(id, position, TouchPhase::Ended);
                // Frees the id at once, while the ended touch stays listed under it until the next
                // BeginFrame.
                fingerSlots[static_cast<size_t>(id - 1)] = freeSlot;
            }
            break;
        }
        default:
            break;
    }
}

float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Mouse ScrollWheel") {
        return wheelNotches * 0.1f;
    }
    static std::set<std::string, std::less<>> reported;
    // insert() reports true only the first time a name goes in, so polling a wrong axis every
    // frame logs one error. Reset does not clear this set.
    if (reported.insert(std::string(axisName)).second) {
        Log::Error("Input axis " + std::string(axisName) + " is not set up");
    }
    return 0.0f;
}

bool Input::GetKey(SDL_Keycode key) {
    return Contains(keysHeld, key);
}
bool Input::GetKeyDown(SDL_Keycode key) {
    return Contains(keysDown, key);
}
bool Input::GetKeyUp(SDL_Keycode key) {
    return Contains(keysUp, key);
}

bool Input::GetMouseButton(int button) {
    // The range check comes first so that the shift count stays within 0 to 2; other numbers read
    // as not pressed.
    return button >= 0 && button < 3 && (buttonsHeld & (1 << button));
}
bool Input::GetMouseButtonDown(int button) {
    // A click that starts and ends between two BeginFrame calls reads true here and in
    // GetMouseButtonUp, though GetMouseButton is already false.
    return button >= 0 && button < 3 && (buttonsDown & (1 << button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && (buttonsUp & (1 << button));
}

}  // namespace Engine
