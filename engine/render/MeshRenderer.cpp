/*
 * Keeps the list of enabled mesh renderers; each passes its own enabledSlot when it joins and
 * again when it leaves.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {
ComponentList<MeshRenderer>& Enabled() {
    static ComponentList<MeshRenderer> list;
    return list;
}
}  // namespace

// Each renderer made this way gets a material of its own.
MeshRenderer::MeshRenderer() : material(std::make_shared<Material>()) {}

MeshRenderer::MeshRenderer(std::shared_ptr<Material> sharedMaterial) : material(std::move(sharedMaterial)) {}

void MeshRenderer::OnEnable() {
    Enabled().Add(this, enabledSlot);
}

void MeshRenderer::OnDisable() {
    Enabled().Remove(enabledSlot);
}

const std::vector<MeshRenderer*>& MeshRenderer::enabledRenderers() {
    return Enabled().all();
}

}  // namespace Engine
