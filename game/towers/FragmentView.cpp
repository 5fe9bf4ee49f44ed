#include "game/towers/FragmentView.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void FragmentView::Register() {
    Engine::ComponentRegistry::Register<FragmentView>("FragmentView", &FragmentView::Bind);
}

void FragmentView::Bind(FragmentView& view, Engine::FieldReader& fields) {
    fields.Read("maxAge", view.maxAge);
    fields.Read("body", view.body);
}

FragmentView* FragmentView::Create(const std::string& kind, Engine::GameObject* parent) {
    // Each kind's path and whether it has a template are looked up once.
    static std::unordered_map<std::string, std::pair<std::string, bool>> known;
    auto found = known.find(kind);
    if (found == known.end()) {
        std::string key = prefabPrefix + kind;
        const bool exists = Engine::Templates::Exists(key);
        found = known.emplace(kind, std::make_pair(std::move(key), exists)).first;
    }
    if (!found->second.second) {
        return nullptr;
    }
    ReusableView& view = ReusablePool::Pop(found->second.first, parent);
    if (auto* fragment = dynamic_cast<FragmentView*>(&view)) {
        return fragment;
    }
    view.Dispose();
    return nullptr;
}

void FragmentView::Play(float radius) {
    age = 0;
    // As wide as the blast reaches, and low, so it never hides the board behind it.
    size = std::max(radius, 0.3f);
    if (body) {
        body->SetLocalScale(glm::vec3(size * 0.3f));
    }
}

void FragmentView::FixedUpdate() {
    if (!IsHandedOut()) {
        return;
    }
    ++age;
    if (body) {
        // Swells to the blast's size in a fifth of its life, then sinks away.
        const float t = static_cast<float>(age) / static_cast<float>(std::max(maxAge, 1));
        const float grow = std::min(t * 5.0f, 1.0f);
        body->SetLocalScale(glm::vec3(size * (0.3f + 0.7f * grow), size * (0.3f + 0.7f * grow) * (1.0f - t),
                                      size * (0.3f + 0.7f * grow)));
    }
    if (age > maxAge) {
        Dispose();
    }
}

}  // namespace Project
