#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"

namespace Project {

// Draws the walkable tiles as one route surface and puts an invisible walkable collider on each.
class RouteDrawerView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "RouteDrawerView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/RouteDrawerView";

    Engine::Ref<Engine::MeshFilter> meshFilter;
    std::string walkableColliderPrefab;
    std::vector<glm::ivec2> tiles;

    static RouteDrawerView& Create(Engine::GameObject* parent);
    void SetData(const std::vector<glm::ivec2>& walkables, const Engine::Color& color);

    static void Bind(RouteDrawerView& self, Engine::FieldReader& fields);
};

}  // namespace Project
