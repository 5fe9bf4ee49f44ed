/*
 * Tracks enabled volumes in one shared list that OnEnable and OnDisable maintain; active returns
 * its last entry, or null when it is empty.
 */
#include "engine/render/Volume.h"

#include "engine/render/ComponentList.h"

namespace Engine {

namespace {
ComponentList<Volume>& Enabled() {
    static ComponentList<Volume> list;
    return list;
}
}  // namespace

void Volume::OnEnable() {
    Enabled().Add(this);
}

void Volume::OnDisable() {
    Enabled().Remove(this);
}

Volume* Volume::active() {
    const auto& all = Enabled().all();
    return all.empty() ? nullptr : all.back();
}

}  // namespace Engine
