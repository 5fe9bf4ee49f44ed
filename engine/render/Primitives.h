#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveKind.h"

namespace Engine {

// Unit-sized shapes centred on the origin, Y up: box 1 x 1 x 1, sphere of diameter 1, capsule and
// cylinder of diameter 1 and height 2, cone of base diameter 1 and height 1, torus of outer
// diameter 1 in the XZ plane, plane 1 x 1 in the XZ plane facing +Y.
class Primitives {
public:
    // Shared and cached: all objects of one kind use the same mesh, so they draw instanced.
    static std::shared_ptr<const Mesh> Get(PrimitiveKind kind);
    static std::shared_ptr<Mesh> Build(PrimitiveKind kind);
    static std::optional<PrimitiveKind> Parse(std::string_view name);
    static const char* Name(PrimitiveKind kind);
};

}  // namespace Engine
