/*
 * Instantiates the saucer from its template and turns its body by a fixed angle on each update.
 */
#include "game/story/UfoView.h"

#include "engine/core/Error.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"

namespace Project {

UfoView& UfoView::Create(Engine::GameObject* parent) {
    Engine::GameObject& object = Engine::Templates::Instantiate(path, parent);
    auto* view = object.GetComponent<UfoView>();
    if (!view) {
        // The instance is removed before the throw, so a failed creation leaves no stray object in
        // the scene.
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error(std::string(path) + " has no UfoView on its root");
    }
    return *view;
}

void UfoView::Bind(UfoView& self, Engine::FieldReader& fields) {
    fields.Read("body", self.body);
}

void UfoView::Update() {
    if (body) {
        body->transform().Rotate({0.0f, turnPerFrame, 0.0f});
    }
}

}  // namespace Project
