/*
 * Builds a skill object from the prefab named after its kind. If the root has no skill view, the
 * new object is destroyed before the throw, so a failed use leaves nothing on the board.
 */
#include "game/battle/SkillView.h"

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/data/EnumText.h"

namespace Project {

SkillView& SkillView::Create(SkillKind kind, Engine::GameObject* parent) {
    const std::string path = prefabPrefix + EnumToString(kind);
    Engine::GameObject& object = Engine::Templates::Instantiate(path, parent);
    auto* view = object.GetComponent<SkillView>();
    if (!view) {
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error("Prefab " + path + " has no skill view on its root");
    }
    return *view;
}

}  // namespace Project
