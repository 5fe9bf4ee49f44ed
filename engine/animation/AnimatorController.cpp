/*
 * Turns controller JSON into parameters, states and transitions that point at each other by list
 * index, with -1 standing for "none". Parsing follows the dependencies: parameters come first
 * because states name them, then the states with their clips, then the "next" and default links,
 * and last the transitions, which need both lists complete. The first fault throws an Error that
 * gives its place in the source, so no half-linked controller is returned. Load puts a cache in
 * front of this, keyed by resource path.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationJson.h"
#include "engine/core/Error.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Matches the exact spelling, case included, so "float" is refused. `where` already names the file
// and list item and becomes the start of the message.
AnimatorController::ParameterType ParseType(const std::string& text, const std::string& where) {
    if (text == "Float") {
        return AnimatorController::ParameterType::Float;
    }
    if (text == "Bool") {
        return AnimatorController::ParameterType::Bool;
    }
    if (text == "Trigger") {
        return AnimatorController::ParameterType::Trigger;
    }
    throw Error(where + ": \"type\" must be \"Float\", \"Bool\" or \"Trigger\", not \"" + text + "\"");
}

// Builds the place used in errors: source "Enemy", list "states" and index 2 give "Enemy:
// states[2]". The index counts from 0, as the JSON list does.
std::string Item(const std::string& source, const char* list, size_t index) {
    return source + ": " + list + "[" + std::to_string(index) + "]";
}

}  // namespace

// Linear search that returns the first match, or -1. Parse leans on the -1 twice: to prove a new
// name is not taken yet, and to refuse a link to a name that does not exist.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares clip pointers, not names, so two states sharing one clip object yield it once, while
// two different clips with the same name both appear. VertexAnimationBake::Bake refuses the latter
// case.
std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const State& state : states) {
        if (std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
            clips.push_back(state.clip);
        }
    }
    return clips;
}

AnimatorController AnimatorController::Parse(const Json& json, const std::string& source) {
    AnimationJson fields(json, source);
    AnimatorController controller;
    controller.source = source;
    const Json* parameters = fields.List("parameters");
    // A null list means the controller has no parameters, and the loop is then skipped.
    for (size_t i = 0; parameters && i < parameters->size(); ++i) {
        const std::string at = Item(source, "parameters", i);
        AnimationJson item((*parameters)[i], at);
        Parameter parameter;
        parameter.name = item.String("name");
        if (parameter.name.empty()) {
            throw Error(at + " needs a \"name\"");
        }
        if (controller.FindParameter(parameter.name) >= 0) {
            throw Error(at + ": parameter \"" + parameter.name + "\" is declared twice");
        }
        parameter.type = ParseType(item.String("type", "Float"), at);
        // A Trigger has no "default" to read; it keeps the 0 and false of a new Parameter.
        if (parameter.type == ParameterType::Float) {
            parameter.defaultFloat = item.Number("default", 0);
        } else if (parameter.type == ParameterType::Bool) {
            parameter.defaultBool = item.Bool("default", false);
        }
        item.RejectUnknown();
        controller.parameters.push_back(parameter);
    }

    const Json* states = fields.List("states");
    if (!states || states->empty()) {
        throw Error(source + ": \"states\" must be a non-empty list");
    }
    // Names first, so "next" may point forward.
    std::vector<std::string> nextNames;
    for (size_t i = 0; i < states->size(); ++i) {
        const std::string at = Item(source, "states", i);
        AnimationJson item((*states)[i], at);
        State state;
        state.name = item.String("name");
        if (state.name.empty()) {
            throw Error(at + " needs a \"name\"");
        }
        if (controller.FindState(state.name) >= 0) {
            throw Error(at + ": state \"" + state.name + "\" is declared twice");
        }
        const std::string clip = item.String("clip");
        if (clip.empty()) {
            throw Error(at + " (" + state.name + ") needs a \"clip\"");
        }
        // Only Error is caught, to put the list position and state name before the clip's own
        // message; other exceptions pass through unchanged.
        try {
            state.clip = AnimationClip::Load(clip);
        } catch (const Error& e) {
            throw Error(at + " (" + state.name + "): " + e.what());
        }
        state.speed = item.Number("speed", 1);
        const std::string speedParameter = item.String("speedParameter");
        if (!speedParameter.empty()) {
            // The index can be resolved at once because the parameter list is already complete. A
            // Bool or Trigger of that name is refused like a missing one, since the value
            // multiplies the speed.
            state.speedParameter = controller.FindParameter(speedParameter);
            if (state.speedParameter < 0 ||
                controller.parameters[state.speedParameter].type != ParameterType::Float) {
                throw Error(at + " (" + state.name + "): \"speedParameter\" names no Float parameter: \"" +
                            speedParameter + "\"");
            }
        }
        state.oneShot = item.Bool("oneShot", false);
        // Pushed even when empty, so that nextNames[i] keeps belonging to states[i] in the pass
        // below.
        nextNames.push_back(item.String("next"));
        item.RejectUnknown();
        controller.states.push_back(state);
    }
    for (size_t i = 0; i < nextNames.size(); ++i) {
        // Without a "next" the index stays -1, which a one-shot state reads as the default state.
        if (nextNames[i].empty()) {
            continue;
        }
        controller.states[i].next = controller.FindState(nextNames[i]);
        if (controller.states[i].next < 0) {
            throw Error(Item(source, "states", i) + ": \"next\" names no state: \"" + nextNames[i] + "\"");
        }
    }
    // front() exists here because an empty state list was refused above.
    const std::string defaultName = fields.String("defaultState", controller.states.front().name);
    controller.defaultState = controller.FindState(defaultName);
    if (controller.defaultState < 0) {
        throw Error(source + ": \"defaultState\" names no state: \"" + defaultName + "\"");
    }

    const Json* transitions = fields.List("transitions");
    for (size_t i = 0; transitions && i < transitions->size(); ++i) {
        const std::string at = Item(source, "transitions", i);
        AnimationJson item((*transitions)[i], at);
        Transition transition;
        const std::string from = item.String("from", "Any");
        // "Any" is a reserved word in this field: it leaves `from` at -1 and is not looked up,
        // even if a state has that name.
        if (from != "Any") {
            transition.from = controller.FindState(from);
            if (transition.from < 0) {
                throw Error(at + ": \"from\" names no state: \"" + from + "\"");
            }
        }
        const std::string to = item.String("to");
        transition.to = controller.FindState(to);
        // An empty "to" ends here too, as no state can have an empty name.
        if (transition.to < 0) {
            throw Error(at + ": \"to\" names no state: \"" + to + "\"");
        }
        // Returns -1 only when the field is empty. A name that is unknown or of the wrong type
        // throws, so a misspelt condition can't pass for an absent one.
        const auto parameterOf = [&](const char* field, ParameterType type, const char* typeName) {
            const std::string name = item.String(field);
            if (name.empty()) {
                return -1;
            }
            const int index = controller.FindParameter(name);
            if (index < 0 || controller.parameters[index].type != type) {
                throw Error(at + ": \"" + field + "\" names no " + typeName + " parameter: \"" + name + "\"");
            }
            return index;
        };
        transition.trigger = parameterOf("trigger", ParameterType::Trigger, "Trigger");
        transition.boolean = parameterOf("bool", ParameterType::Bool, "Bool");
        transition.boolValue = item.Bool("value", true);
        // One condition is the minimum; a transition may also carry both a trigger and a bool.
        if (transition.trigger < 0 && transition.boolean < 0) {
            throw Error(at + " needs a \"trigger\" or a \"bool\" condition");
        }
        item.RejectUnknown();
        controller.transitions.push_back(transition);
    }
    fields.RejectUnknown();
    return controller;
}

// The function-local static is built on the first call and then shared by every later one.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    static AnimationJson::Cache<AnimatorController> cache;
    return AnimationJson::LoadCached<AnimatorController>(cache, resourcePath,
                                                         "Animator controller not found: ");
}

}  // namespace Engine
