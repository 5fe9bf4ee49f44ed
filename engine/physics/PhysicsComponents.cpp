/*
 * Binds template fields to colliders, rigidbodies and navigation components.
 * RegisterPhysicsComponents hands each type's name and binder to ComponentRegistry; a binder pulls
 * named fields out of a FieldReader and passes them to the component's setters. Collider binders
 * run BindCollider first for the shared fields. Simple values with a setter go through
 * ReadSetting, while mesh data and two agent fields are read directly.
 */
#include "engine/physics/PhysicsComponents.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/ComponentRegistry.h"

namespace Engine {

namespace {

// Setters rebuild the shape, so they run only for fields that differ from the default.
template <class V, class Set>
void ReadSetting(FieldReader& fields, const char* name, const V& current, Set set) {
    // Seeding with the current value makes a field that Read leaves untouched compare equal, so
    // its setter is skipped. A template radius of 0.5 on a component already at 0.5 is skipped
    // too.
    V value = current;
    fields.Read(name, value);
    if (value != current) {
        set(value);
    }
}

void BindCollider(Collider& self, FieldReader& fields) {
    ReadSetting(fields, "isTrigger", self.isTrigger(), [&](bool v) { self.SetIsTrigger(v); });
    ReadSetting(fields, "center", self.center(), [&](const glm::vec3& v) { self.SetCenter(v); });
}

void BindBox(BoxCollider& self, FieldReader& fields) {
    BindCollider(self, fields);
    ReadSetting(fields, "size", self.size(), [&](const glm::vec3& v) { self.SetSize(v); });
}

void BindSphere(SphereCollider& self, FieldReader& fields) {
    BindCollider(self, fields);
    ReadSetting(fields, "radius", self.radius(), [&](float v) { self.SetRadius(v); });
}

void BindCapsule(CapsuleCollider& self, FieldReader& fields) {
    BindCollider(self, fields);
    ReadSetting(fields, "radius", self.radius(), [&](float v) { self.SetRadius(v); });
    ReadSetting(fields, "height", self.height(), [&](float v) { self.SetHeight(v); });
    ReadSetting(fields, "direction", self.direction(), [&](int v) { self.SetDirection(v); });
}

// "vertices" is a flat list of x, y, z; "triangles" three vertex indices per triangle.
void BindMesh(MeshCollider& self, FieldReader& fields) {
    BindCollider(self, fields);
    std::vector<float> coordinates;
    std::vector<int> triangles;
    fields.Read("vertices", coordinates);
    fields.Read("triangles", triangles);
    // With neither list given the mesh stays as it was; with just one given, SetMesh still runs
    // and gets the other empty.
    if (coordinates.empty() && triangles.empty()) {
        return;
    }
    if (coordinates.size() % 3 != 0) {
        Log::Warning("MeshCollider on " + self.name() + ": vertices hold " +
                     std::to_string(coordinates.size()) +
                     " numbers, not whole x, y, z points; the last is dropped");
    }
    std::vector<glm::vec3> vertices;
    // With 10 numbers, i takes 0, 3 and 6 and stops at 9, as 9 + 2 is not below 10: three points.
    // Writing the bound as i + 2 also keeps an empty list from wrapping round, which size() - 2
    // would do.
    for (size_t i = 0; i + 2 < coordinates.size(); i += 3) {
        vertices.emplace_back(coordinates[i], coordinates[i + 1], coordinates[i + 2]);
    }
    // The vertices must be filled by now, because their count stands in for negative indices as
    // the smallest index out of range. With 4 vertices, -1 becomes 4.
    std::vector<uint32_t> indices;
    for (int index : triangles) {
        // A negative index is as broken as one past the end; SetMesh drops its triangle.
        indices.push_back(index < 0 ? static_cast<uint32_t>(vertices.size()) : static_cast<uint32_t>(index));
    }
    self.SetMesh(vertices, indices);
}

void BindRigidbody(Rigidbody& self, FieldReader& fields) {
    ReadSetting(fields, "isKinematic", self.isKinematic(), [&](bool v) { self.SetIsKinematic(v); });
    ReadSetting(fields, "mass", self.mass(), [&](float v) { self.SetMass(v); });
    ReadSetting(fields, "useGravity", self.useGravity(), [&](bool v) { self.SetUseGravity(v); });
    ReadSetting(fields, "constraints", self.constraints(),
                [&](RigidbodyConstraints v) { self.SetConstraints(v); });
}

void BindAgent(NavMeshAgent& self, FieldReader& fields) {
    ReadSetting(fields, "speed", self.speed(), [&](float v) { self.SetSpeed(v); });
    ReadSetting(fields, "acceleration", self.acceleration(), [&](float v) { self.SetAcceleration(v); });
    ReadSetting(fields, "radius", self.radius(), [&](float v) { self.SetRadius(v); });
    ReadSetting(fields, "height", self.height(), [&](float v) { self.SetHeight(v); });
    ReadSetting(fields, "isStopped", self.isStopped(), [&](bool v) { self.SetIsStopped(v); });
    // Plain members, read straight into place: writing them runs no setter, so there is no call to
    // save.
    fields.Read("angularSpeed", self.angularSpeed);
    fields.Read("updateRotation", self.updateRotation);
}

void BindObstacle(NavMeshObstacle& self, FieldReader& fields) {
    ReadSetting(fields, "center", self.center(), [&](const glm::vec3& v) { self.SetCenter(v); });
    ReadSetting(fields, "size", self.size(), [&](const glm::vec3& v) { self.SetSize(v); });
}

}  // namespace

void RegisterPhysicsComponents() {
    // The strings are the names templates use, so renaming one breaks the templates that mention
    // it.
    ComponentRegistry::Register<BoxCollider>("BoxCollider", &BindBox);
    ComponentRegistry::Register<SphereCollider>("SphereCollider", &BindSphere);
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider", &BindCapsule);
    ComponentRegistry::Register<MeshCollider>("MeshCollider", &BindMesh);
    ComponentRegistry::Register<Rigidbody>("Rigidbody", &BindRigidbody);
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent", &BindAgent);
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle", &BindObstacle);
}

}  // namespace Engine
