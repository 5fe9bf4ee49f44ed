/*
 * Declares the component that pairs a shared material and two shadow flags with private state that
 * DrawQueue, as a friend, can reach directly.
 */
#pragma once

#include <memory>

#include "engine/render/ComponentList.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

// Draws the MeshFilter of its object with a material.
class MeshRenderer : public Component {
public:
    MeshRenderer();
    explicit MeshRenderer(std::shared_ptr<Material> sharedMaterial);

    // Renderers holding the same pointer share one material, so an edit shows in all.
    std::shared_ptr<Material> material;
    bool castShadows = true;
    bool receiveShadows = true;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<MeshRenderer*>& enabledRenderers();

private:
    friend class DrawQueue;

    int enabledSlot = -1;
    DrawQueue::RendererCache drawCache;
};

}  // namespace Engine
