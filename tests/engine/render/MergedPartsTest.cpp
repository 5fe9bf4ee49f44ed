#include "engine/render/MergedParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MergedParts;
using Engine::MeshRenderer;
using Engine::PrimitiveKind;

class MergedPartsTest : public HeadlessTest {
protected:
    static MeshRenderer& Part(GameObject& parent, const std::string& name, PrimitiveKind kind, glm::vec3 at,
                              Color color) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(at);
        object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
        auto& renderer = object.AddComponent<MeshRenderer>();
        // The colour goes into this renderer's own material, so parts of one figure can differ.
        renderer.material->color = color;
        return renderer;
    }

    // A unit-like figure: a base and a scaled, turned sphere on it, with a plain box under the base.
    static GameObject& Figure(glm::vec3 at, Color top = Color(0, 0, 1)) {
        // The root's turn, the scaled and turned sphere and the nested box make sure that a merge
        // which ignores any transform in the chain puts vertices in the wrong place.
        GameObject& root = GameObject::Create("Figure");
        root.transform().SetPosition(at);
        root.transform().SetEulerAngles({0, 30, 0});
        Part(root, "Base", PrimitiveKind::Cylinder, {0, 0.5f, 0}, Color(1, 0, 0));
        MeshRenderer& sphere = Part(root, "Top", PrimitiveKind::Sphere, {0, 1.5f, 0}, top);
        sphere.transform().SetLocalScale({2, 1, 2});
        sphere.transform().SetLocalEulerAngles({0, 45, 0});
        // Created last but placed under the base, so in tree order it comes before the sphere. The
        // vertex offsets in the first test rest on this order: base, stud, top.
        Part(*root.FindChild("Base"), "Stud", PrimitiveKind::Box, {0.5f, 0, 0}, Color(0, 1, 0));
        return root;
    }

    // Gives null when nothing was merged, which tests use as the sign that the figure was left
    // alone.
    static MeshRenderer* Merged(const GameObject& root) {
        const GameObject* merged = root.FindChild("Merged");
        return merged ? merged->GetComponent<MeshRenderer>() : nullptr;
    }
};

TEST_F(MergedPartsTest, PlainPartsDrawAsOneMeshWhereTheyStood) {
    GameObject& root = Figure({3, 0, 2});
    auto& merging = root.AddComponent<MergedParts>();
    ASSERT_EQ(merging.mergedRenderers().size(), 3u);
    for (MeshRenderer* part : merging.mergedRenderers()) {
        EXPECT_FALSE(part->enabled());
    }
    MeshRenderer* drawn = Merged(root);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->enabled());
    // The part colours are stored per vertex, so the shared material stays white and does not tint
    // them.
    EXPECT_EQ(drawn->material->color, Color::white());
    const auto& mesh = *drawn->GetComponent<Engine::MeshFilter>()->mesh;
    const size_t cylinder = Engine::Primitives::Get(PrimitiveKind::Cylinder)->positions.size();
    const size_t box = Engine::Primitives::Get(PrimitiveKind::Box)->positions.size();
    ASSERT_EQ(mesh.positions.size(),
              cylinder + box + Engine::Primitives::Get(PrimitiveKind::Sphere)->positions.size());
    // Each part's first vertex (parts in tree order) keeps its world place and its colour.
    const glm::mat4& world = drawn->transform().localToWorldMatrix();
    const auto& rootToWorld = root.transform().localToWorldMatrix();
    // Vertices are stored part after part, so each part starts where the ones before it end: the
    // cylinder at 0, the box after the cylinder's vertices, the sphere after both.
    const struct {
        size_t vertex;
        const char* path;
        Color color;
    } parts[] = {{0, "Base", Color(1, 0, 0)},
                 {cylinder, "Base/Stud", Color(0, 1, 0)},
                 {cylinder + box, "Top", Color(0, 0, 1)}};
    for (const auto& part : parts) {
        const Engine::Transform& source = *root.transform().Find(part.path);
        // Takes the part's first vertex through its own world matrix, which its object still has
        // after merging, and compares it with the merged vertex taken through the merged object's
        // matrix.
        const glm::vec3 expected =
            glm::vec3(source.localToWorldMatrix() *
                      glm::vec4(source.GetComponent<Engine::MeshFilter>()->mesh->positions[0], 1.0f));
        const glm::vec3 got = glm::vec3(world * glm::vec4(mesh.positions[part.vertex], 1.0f));
        EXPECT_LT(glm::distance(got, expected), 1e-4f) << part.path;
        EXPECT_EQ(mesh.colors[part.vertex], part.color) << part.path;
    }
    EXPECT_LT(glm::distance(glm::vec3(rootToWorld[3]), glm::vec3(world[3])), 1e-5f);
    // Moving the root moves the merged figure with it.
    root.transform().SetPosition({-4, 1, 0});
    // Read afresh from the transform after the move, which works because the merged object hangs
    // below the root.
    EXPECT_LT(glm::distance(drawn->transform().position(), glm::vec3(-4, 1, 0)), 1e-5f);
}

TEST_F(MergedPartsTest, PartsThatMayMoveHideOrBlendOnTheirOwnKeepDrawingThemselves) {
    GameObject& root = Figure({0, 0, 0});
    // A subtree under an object with behaviour, an inactive one, a transparent, a textured, one
    // with another shader, one not receiving shadows and one merging itself.
    GameObject& busy = GameObject::Create("Busy", &root);
    busy.AddComponent<Engine::LineRenderer>();
    // The index matters: each line below changes one entry in one respect, so a part that gets
    // merged by mistake points to a single rule.
    MeshRenderer* kept[] = {
        &Part(busy, "UnderBusy", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Hidden", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Glass", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Picture", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Unlit", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Unshaded", PrimitiveKind::Box, {}, Color::white()),
        &Part(root, "Own", PrimitiveKind::Box, {}, Color::white()),
    };
    kept[1]->gameObject().SetActive(false);
    kept[2]->material->transparent = true;
    kept[3]->material->mainTexture = std::make_shared<Engine::Texture>(Engine::Image(2, 2, Color::white()));
    kept[4]->material->shader = "Unlit";
    kept[5]->receiveShadows = false;
    GameObject& own = kept[6]->gameObject();
    // Gives this object two parts, itself and the child, which is enough for it to merge on its
    // own.
    Part(own, "OwnChild", PrimitiveKind::Box, {0, 1, 0}, Color::white());
    own.AddComponent<MergedParts>();
    ASSERT_TRUE(Merged(own));

    auto& merging = root.AddComponent<MergedParts>();
    // Only the base, stud and top of the figure are taken; none of the seven additions count.
    EXPECT_EQ(merging.mergedRenderers().size(), 3u);
    // Leaves out entry 1, whose object is inactive, and entry 6, whose renderer its own merging
    // has already switched off.
    for (MeshRenderer* renderer : {kept[0], kept[2], kept[3], kept[4], kept[5]}) {
        EXPECT_TRUE(renderer->enabled()) << renderer->gameObject().name;
    }
    EXPECT_TRUE(Merged(own)->enabled());
}

TEST_F(MergedPartsTest, AFigureWithLessThanTwoPartsStaysAsItIs) {
    GameObject& root = GameObject::Create("Single");
    MeshRenderer& only = Part(root, "Only", PrimitiveKind::Sphere, {}, Color::white());
    EXPECT_TRUE(root.AddComponent<MergedParts>().mergedRenderers().empty());
    EXPECT_TRUE(only.enabled());
    EXPECT_FALSE(Merged(root));
}

TEST_F(MergedPartsTest, EqualFiguresShareAMeshWhereverTheyStand) {
    GameObject& a = Figure({0, 0, 0});
    // Place and turn differ from the first figure by uneven amounts. The meshes must still be the
    // same object, so vertices have to be relative to the root and free of rounding that depends
    // on where it stands.
    GameObject& b = Figure({17.3f, 2, -9.1f});
    b.transform().SetEulerAngles({0, 123, 0});
    GameObject& other = Figure({0, 0, 0}, Color(1, 1, 0));
    for (GameObject* root : {&a, &b, &other}) {
        root->AddComponent<MergedParts>();
    }
    auto meshOf = [&](GameObject& root) { return Merged(root)->GetComponent<Engine::MeshFilter>()->mesh; };
    EXPECT_EQ(meshOf(a), meshOf(b));
    // Colour is baked into the vertices, so a different top needs a mesh of its own.
    EXPECT_NE(meshOf(a), meshOf(other));
}

TEST_F(MergedPartsTest, StandInsMergeLevelByLevelAndTheCasterHoldsOnlyCasters) {
    const auto cylinder = Engine::Primitives::Get(PrimitiveKind::Cylinder);
    const auto sphere = Engine::Primitives::Get(PrimitiveKind::Sphere);
    const auto box = Engine::Primitives::Get(PrimitiveKind::Box);
    ASSERT_TRUE(cylinder->lowDetail && sphere->lowDetail && !box->lowDetail);
    const glm::mat4 wide = glm::scale(glm::mat4(1.0f), glm::vec3(3, 1, 1));
    // The last value of each entry tells whether that part casts a shadow; only the cylinder does
    // not.
    const std::vector<MergedParts::Part> parts = {{cylinder, glm::mat4(1.0f), Color::white(), false},
                                                  {sphere, wide, Color::white(), true},
                                                  {box, glm::mat4(1.0f), Color::white(), true}};
    const auto mesh = MergedParts::MeshOf(parts);
    ASSERT_TRUE(mesh->lowDetail);
    EXPECT_FALSE(mesh->lowDetail->lowDetail);
    EXPECT_EQ(mesh->triangleCount(),
              cylinder->triangleCount() + sphere->triangleCount() + box->triangleCount());
    EXPECT_EQ(
        mesh->lowDetail->triangleCount(),
        cylinder->lowDetail->triangleCount() + sphere->lowDetail->triangleCount() + box->triangleCount());
    // The widest stray of any part, in the merged mesh's units.
    EXPECT_FLOAT_EQ(mesh->lowDetailError, std::max(cylinder->lowDetailError, sphere->lowDetailError * 3));
    ASSERT_TRUE(mesh->shadowCaster);
    EXPECT_EQ(mesh->shadowCaster->triangleCount(), sphere->lowDetail->triangleCount() + box->triangleCount());

    const std::vector<MergedParts::Part> noCasters = {{sphere, glm::mat4(1.0f), Color::white(), false},
                                                      {box, glm::mat4(1.0f), Color::white(), false}};
    const auto dark = MergedParts::MeshOf(noCasters);
    ASSERT_TRUE(dark->shadowCaster);
    EXPECT_EQ(dark->shadowCaster->triangleCount(), 0u);
    // When every part casts, a separate caster would add nothing, so none is made and that
    // fallback does the work.
    EXPECT_FALSE(MergedParts::MeshOf({{sphere, glm::mat4(1.0f), Color::white(), true},
                                      {box, glm::mat4(1.0f), Color::white(), true}})
                     ->shadowCaster);
}

}  // namespace
