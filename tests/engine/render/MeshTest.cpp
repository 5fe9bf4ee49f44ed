/*
 * Exercises mesh data without drawing it: the built-in primitives, normal recalculation and the
 * merging of several meshes into one. ExpectConsistent holds the geometry rules and serves both
 * the primitives and the combined mesh, so a shape and a merge are judged alike. Shared primitives
 * come from Get, while the test that alters a mesh takes one from Build.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace {

using Engine::Mesh;
using Engine::PrimitiveKind;

// Every triangle winds counter-clockwise seen from outside: its face normal agrees with the vertex normals.
void ExpectConsistent(const Mesh& mesh, const char* label) {
    // The size checks come first because the loops below index normals by the same numbers as
    // positions. A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(mesh.indices.size() % 3, 0u) << label;
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size()) << label;
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << label;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            // Checked before the corners are read, since an index past the end would read outside
            // the vector.
            ASSERT_LT(mesh.indices[i + k], mesh.positions.size()) << label;
        }
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-7f) {
            continue;  // degenerate pole triangles carry no direction
        }
        // The sum is not normalised because the sign of the dot product alone decides. Swapping
        // two corners of a triangle flips its face normal and turns the result negative.
        const glm::vec3 average = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                                  mesh.normals[mesh.indices[i + 2]];
        ASSERT_GT(glm::dot(face, average), 0.0f) << label << " triangle " << i / 3;
    }
    for (const auto& normal : mesh.normals) {
        ASSERT_NEAR(glm::length(normal), 1.0f, 1e-4f) << label;
    }
}

TEST(MeshTest, PrimitivesAreClosedOutwardAndUnitSized) {
    struct Case {
        PrimitiveKind kind;
        glm::vec3 size;
    };
    const Case cases[] = {{PrimitiveKind::Box, {1, 1, 1}},     {PrimitiveKind::Sphere, {1, 1, 1}},
                          {PrimitiveKind::Capsule, {1, 2, 1}}, {PrimitiveKind::Cylinder, {1, 2, 1}},
                          {PrimitiveKind::Cone, {1, 1, 1}},    {PrimitiveKind::Torus, {1, 0.3f, 1}},
                          {PrimitiveKind::Plane, {1, 0, 1}}};
    for (const Case& test : cases) {
        const auto mesh = Engine::Primitives::Get(test.kind);
        const char* label = Engine::Primitives::Name(test.kind);
        ExpectConsistent(*mesh, label);
        const Engine::Bounds box = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            // The extents are full sizes, not half ones: a capsule of {1, 2, 1} runs from -1 to 1
            // in y, and the plane has no height at all.
            EXPECT_NEAR(box.max[axis] - box.min[axis], test.size[axis], 1e-4f) << label << " axis " << axis;
            EXPECT_NEAR(box.center()[axis], 0.0f, 1e-4f) << label;
        }
        EXPECT_EQ(Engine::Primitives::Parse(label), test.kind);
        // Cached: every object of a kind shares the one mesh, which is what lets them instance.
        EXPECT_EQ(Engine::Primitives::Get(test.kind), mesh);
    }
    EXPECT_FALSE(Engine::Primitives::Parse("Teapot"));
}

TEST(MeshTest, RecalculatedNormalsMatchBuiltOnes) {
    auto box = Engine::Primitives::Build(PrimitiveKind::Box);
    // A copy, because RecalculateNormals overwrites the mesh's own list.
    const auto built = box->normals;
    box->RecalculateNormals();
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_NEAR(glm::distance(box->normals[i], built[i]), 0.0f, 1e-5f);
    }
}

TEST(MeshTest, CombinePlacesPartsAndKeepsFacesOutward) {
    const auto box = Engine::Primitives::Get(PrimitiveKind::Box);
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0));
    // A mirrored part must still face out.
    const glm::mat4 mirrored =
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(-5, 0, 0)), glm::vec3(-1, 2, 1));
    Mesh bare;  // no normals, UVs or colours: they are filled in
    // With the order 0, 2, 1 the edges are +Z and then +X, whose cross product is +Y. So the
    // filled-in normal checked below has y = 1.
    bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    bare.indices = {0, 2, 1};
    const auto combined = Mesh::Combine(
        {{box, moved}, {box, mirrored}, {std::make_shared<Mesh>(bare), glm::mat4(1.0f)}, {nullptr, {}}});

    const size_t n = box->positions.size();
    // Two boxes and three loose vertices: the null entry adds nothing and raises no error.
    ASSERT_EQ(combined->positions.size(), 2 * n + 3);
    ASSERT_EQ(combined->indices.size(), 2 * box->indices.size() + 3);
    ASSERT_EQ(combined->colors.size(), combined->positions.size());
    EXPECT_EQ(combined->positions[0], box->positions[0] + glm::vec3(5, 0, 0));
    // Each part's indices are shifted by the vertices before it, so the second box starts n
    // higher.
    EXPECT_EQ(combined->indices[box->indices.size()], box->indices[0] + n);
    EXPECT_NEAR(combined->normals[2 * n].y, 1.0f, 1e-5f);
    const Engine::Bounds bounds = combined->bounds();
    // The moved box spans 4.5 to 5.5 in x and the mirrored one -5.5 to -4.5; the latter's y scale
    // of 2 lifts its top from 0.5 to 1.
    EXPECT_NEAR(bounds.min.x, -5.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 5.5f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 1.0f, 1e-5f);
    ExpectConsistent(*combined, "combined");
}

}  // namespace
