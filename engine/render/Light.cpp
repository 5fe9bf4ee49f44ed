/*
 * Keeps the enabled lights in one list, which they join and leave through their enable callbacks,
 * and picks the main light from it.
 */
#include "engine/render/Light.h"

#include "engine/render/ComponentList.h"

namespace Engine {

namespace {
ComponentList<Light>& Enabled() {
    static ComponentList<Light> list;
    return list;
}
}  // namespace

void Light::OnEnable() {
    Enabled().Add(this);
}

void Light::OnDisable() {
    Enabled().Remove(this);
}

Light* Light::main() {
    return Enabled().First();
}

}  // namespace Engine
