#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

// The states an Animator moves between, read from JSON under assets/:
//   { "parameters": [ {"name": "WalkingSpeed", "type": "Float", "default": 1},
//                     {"name": "Attack", "type": "Trigger"}, {"name": "Moving", "type": "Bool"} ],
//     "defaultState": "Walk",
//     "states": [ {"name": "Walk", "clip": "Animations/Enemy/Walk", "speedParameter": "WalkingSpeed"},
//                 {"name": "Attack", "clip": "Animations/Enemy/Attack", "oneShot": true, "next": "Walk"} ],
//     "transitions": [ {"to": "Attack", "trigger": "Attack"},
//                      {"from": "Idle", "to": "Walk", "bool": "Moving", "value": true} ] }
// A transition without "from" (or "from": "Any") leaves any state; "value" (true) is the bool it
// waits for. A state's "speed" (1) multiplies its play, and so does its "speedParameter" when given.
// A one-shot state plays its clip once and then enters "next", the default state when absent.
// "defaultState" defaults to the first state.
class AnimatorController {
public:
    enum class ParameterType { Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0;
        bool defaultBool = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
        int speedParameter = -1;  // a Float parameter multiplying `speed`
        bool oneShot = false;
        int next = -1;  // state a one-shot enters when its clip ends
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        int trigger = -1;
        int boolean = -1;
        bool boolValue = true;
    };

    std::string source;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The distinct clips of all states, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;

    // `source` names the file in every error (Error "<source>: <fault>").
    static AnimatorController Parse(const nlohmann::ordered_json& json, const std::string& source);
    // Loads and caches by resource path; a missing file throws Error
    // "Animator controller not found: " + path.
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
};

}  // namespace Engine
