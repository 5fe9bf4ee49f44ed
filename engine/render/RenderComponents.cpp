/*
 * Fills rendering components from the JSON fields of templates. Register pairs each class name
 * with a binder; a binder gets the component and a FieldReader and copies fields into members,
 * with ReadRange and ReadTexture for the forms several fields share. The binders count on Read
 * leaving a value alone when its field is absent, so defaults set by the component stay. The
 * checks made here throw an Error that names the field.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/Error.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalLayer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/render/Volume.h"
#include "engine/resources/ComponentRegistry.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// Quotes the offending JSON, as in: ParticleSystem.startSize must be a number or [min, max], not
// "big".
[[noreturn]] void Invalid(const std::string& where, const std::string& expected, const Json& value) {
    throw Error(where + " must be " + expected + ", not " + value.dump());
}

// A number, or [min, max] for a random range.
void ReadRange(FieldReader& fields, const char* name, const char* type, float& min, float& max) {
    // Raw gives the JSON itself, as the field may take two forms; null means it is absent and the
    // defaults stay.
    const Json* value = fields.Raw(name);
    if (!value) {
        return;
    }
    if (value->is_number()) {
        // A plain 3 becomes the range 3 to 3, so the code that draws from the range needs no
        // special case.
        min = max = value->get<float>();
    } else if (value->is_array() && value->size() == 2 && (*value)[0].is_number() &&
               (*value)[1].is_number()) {
        min = (*value)[0].get<float>();
        max = (*value)[1].get<float>();
    } else {
        Invalid(std::string(type) + "." + name, "a number or [min, max]", *value);
    }
}

void ReadTexture(FieldReader& fields, const char* name, std::shared_ptr<Texture>& out) {
    std::string path;
    fields.Read(name, path);
    // Without a path the texture stays as it was; for particles null means the soft round dot.
    if (!path.empty()) {
        out = Texture::Load(path);
    }
}

void BindMeshFilter(MeshFilter& filter, FieldReader& fields) {
    std::string primitive;
    fields.Read("mesh", primitive);
    // Naming no mesh is allowed and leaves the filter as it is; a wrong name is an error.
    if (primitive.empty()) {
        return;
    }
    const auto kind = Primitives::Parse(primitive);
    if (!kind) {
        throw Error("MeshFilter.mesh names no primitive: \"" + primitive +
                    "\" (Box, Sphere, Capsule, Cylinder, Cone, Torus, Plane)");
    }
    filter.mesh = Primitives::Get(*kind);
}

void BindMeshRenderer(MeshRenderer& renderer, FieldReader& fields) {
    // Writes into the material the renderer already holds, so it must not be null, and other
    // holders of it see the change.
    Material& material = *renderer.material;
    fields.Read("shader", material.shader);
    fields.Read("color", material.color);
    fields.Read("transparent", material.transparent);
    ReadTexture(fields, "texture", material.mainTexture);
    fields.Read("castShadows", renderer.castShadows);
    fields.Read("receiveShadows", renderer.receiveShadows);
}

void BindLineRenderer(LineRenderer& line, FieldReader& fields) {
    fields.Read("loop", line.loop);
    fields.Read("useWorldSpace", line.useWorldSpace);
    // Below zero stands for absent. The shared width goes first so the single ends can override
    // it: width 0.2 with endWidth 0 tapers from 0.2 to nothing.
    float width = -1.0f;
    fields.Read("width", width);
    if (width >= 0.0f) {
        line.startWidth = line.endWidth = width;
    }
    fields.Read("startWidth", line.startWidth);
    fields.Read("endWidth", line.endWidth);
    Color color = line.startColor;
    // Without this test an absent color would copy startColor over endColor.
    if (fields.Has("color")) {
        fields.Read("color", color);
        line.startColor = line.endColor = color;
    }
    fields.Read("startColor", line.startColor);
    fields.Read("endColor", line.endColor);
    if (const Json* points = fields.Raw("positions")) {
        std::vector<glm::vec3> read;
        // A value that is no array is wrapped in one, so it fails the check below with the same
        // message. A flat [1, 2, 3] fails too, since its items are numbers, not points.
        for (const Json& point : points->is_array() ? *points : Json::array({*points})) {
            if (!point.is_array() || point.size() != 3 || !point[0].is_number() || !point[1].is_number() ||
                !point[2].is_number()) {
                Invalid("LineRenderer.positions", "a list of [x, y, z]", *points);
            }
            read.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
        }
        // Handed over once all points have passed, so a bad list leaves the line's points
        // unchanged.
        line.SetPositions(std::move(read));
    }
}

void BindParticleSystem(ParticleSystem& system, FieldReader& fields) {
    const char* type = "ParticleSystem";
    fields.Read("duration", system.duration);
    fields.Read("looping", system.looping);
    fields.Read("playOnAwake", system.playOnAwake);
    ReadRange(fields, "startLifetime", type, system.startLifetimeMin, system.startLifetimeMax);
    ReadRange(fields, "startSpeed", type, system.startSpeedMin, system.startSpeedMax);
    ReadRange(fields, "startSize", type, system.startSizeMin, system.startSizeMax);
    fields.Read("startColor", system.startColor);
    fields.Read("gravityModifier", system.gravityModifier);
    fields.Read("rateOverTime", system.rateOverTime);
    if (const Json* bursts = fields.Raw("bursts")) {
        // A given list replaces the bursts already there. [[0, 20], [0.5, 10]] means 20 particles
        // as the cycle starts and 10 half a second in.
        system.bursts.clear();
        for (const Json& burst : bursts->is_array() ? *bursts : Json::array({*bursts})) {
            // The count must be whole: [0.5, 2.5] is refused rather than cut to 2.
            if (!burst.is_array() || burst.size() != 2 || !burst[0].is_number() ||
                !burst[1].is_number_integer()) {
                Invalid("ParticleSystem.bursts", "a list of [time, count]", *bursts);
            }
            system.bursts.push_back({burst[0].get<float>(), burst[1].get<int>()});
        }
    }
    // Absent keeps the current shape; a word other than the two known ones throws.
    std::string shape;
    fields.Read("shape", shape);
    if (shape == "Sphere") {
        system.shape = ParticleSystem::Shape::Sphere;
    } else if (shape == "Cone") {
        system.shape = ParticleSystem::Shape::Cone;
    } else if (!shape.empty()) {
        throw Error("ParticleSystem.shape must be \"Cone\" or \"Sphere\", not \"" + shape + "\"");
    }
    fields.Read("shapeAngle", system.shapeAngle);
    fields.Read("shapeRadius", system.shapeRadius);
    fields.Read("colorOverLifetimeStart", system.colorOverLifetimeStart);
    fields.Read("colorOverLifetimeEnd", system.colorOverLifetimeEnd);
    fields.Read("sizeOverLifetimeStart", system.sizeOverLifetimeStart);
    fields.Read("sizeOverLifetimeEnd", system.sizeOverLifetimeEnd);
    fields.Read("worldSpace", system.worldSpace);
    fields.Read("maxParticles", system.maxParticles);
    fields.Read("additive", system.additive);
    ReadTexture(fields, "texture", system.texture);
}

void BindCamera(Camera& camera, FieldReader& fields) {
    fields.Read("fieldOfView", camera.fieldOfView);
    fields.Read("nearClipPlane", camera.nearClipPlane);
    fields.Read("farClipPlane", camera.farClipPlane);
    fields.Read("backgroundColor", camera.backgroundColor);
}

void BindLight(Light& light, FieldReader& fields) {
    fields.Read("color", light.color);
    fields.Read("intensity", light.intensity);
    fields.Read("shadows", light.shadows);
    fields.Read("shadowStrength", light.shadowStrength);
}

void BindVolume(Volume& volume, FieldReader& fields) {
    std::string profile;
    fields.Read("profile", profile);
    if (!profile.empty()) {
        volume.SetProfile(profile);
    }
}

void BindDecalLayer(DecalLayer& layer, FieldReader& fields) {
    // Starts from the present capacity, so SetCapacity gets the same number back when the field is
    // absent.
    int capacity = layer.capacity();
    fields.Read("capacity", capacity);
    layer.SetCapacity(capacity);
    fields.Read("lift", layer.lift);
}

void BindBlobShadow(BlobShadow& blob, FieldReader& fields) {
    fields.Read("radius", blob.radius);
    fields.Read("lift", blob.lift);
    fields.Read("strength", blob.strength);
}

}  // namespace

// The string is the name the class is registered under, and each binder's first parameter must be
// the class in the angle brackets.
void RenderComponents::Register() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter", &BindMeshFilter);
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", &BindMeshRenderer);
    ComponentRegistry::Register<LineRenderer>("LineRenderer", &BindLineRenderer);
    ComponentRegistry::Register<DecalLayer>("DecalLayer", &BindDecalLayer);
    ComponentRegistry::Register<BlobShadow>("BlobShadow", &BindBlobShadow);
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", &BindParticleSystem);
    ComponentRegistry::Register<Camera>("Camera", &BindCamera);
    ComponentRegistry::Register<Light>("Light", &BindLight);
    ComponentRegistry::Register<Volume>("Volume", &BindVolume);
}

}  // namespace Engine
