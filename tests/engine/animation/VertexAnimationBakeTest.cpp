/*
 * Bakes the test figure's clips at 30 frames per second and checks the result both in memory and
 * after a trip through files. The fixture builds the figure and one bake for every test; helpers
 * turn texture pixels back into points, so a pose can be compared with where the clips should put
 * each box. Tests that need files save into the fixture's own folder and then move the asset root
 * there, since loading goes by asset name. Others change the figure first and bake it again, or
 * damage the saved JSON and compare the exact error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/animation/VertexAnimationBake.h"
#include "engine/core/Error.h"
#include "engine/resources/Resources.h"
#include "tests/engine/animation/TestFigure.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Json = nlohmann::ordered_json;

// The figure has two boxes of 24 vertices, so vertices 0 to 23 belong to the leg and 24 to 47 to
// the hand. Parts that a test adds to the figure are expected from vertex 48 on.
class VertexAnimationBakeTest : public HeadlessTest {
protected:
    // The order matters: the asset root must point at the fixtures before the figure is built,
    // because building it loads the controller by name, and the bake needs the finished figure.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation");
        figure = &BuildTestFigure();
        bake = Engine::VertexAnimationBake::Bake(*figure, *figure->GetComponent<Engine::Animator>(), 30);
        // Tests run side by side: each writes its own folder.
        root = std::filesystem::path(testing::TempDir()) /
               (std::string("bake_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        // No test deletes its folder at the end, so files left by an earlier run are cleared here
        // before they can satisfy an existence check.
        std::filesystem::remove_all(root);
    }
    // The asset root is set for the whole process, so it goes back to the normal assets for
    // whichever test runs next in it.
    void TearDown() override {
        HeadlessTest::TearDown();
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    }
    // Vertex `v` of clip `clip` at frame `row`, in the figure's space.
    glm::vec3 Position(const Engine::VertexAnimationBake& from, const char* clip, int v, int row) const {
        // The result is used without a null check, so callers must name a clip that the bake
        // holds.
        const auto* baked = from.Find(clip);
        const Engine::Color c = baked->positions->pixels().GetPixel(v, baked->firstRow + row);
        // Each colour channel runs from 0 to 1 across the bounds on its axis: 0 gives the minimum,
        // 1 gives the minimum plus the full size.
        return from.boundsMin + glm::vec3(c.r, c.g, c.b) * from.boundsSize;
    }
    // Averages the 24 vertices of the box that starts at vertex `first`. A box's corners lie
    // evenly around its middle, so the mean is the box's centre however it is turned or scaled.
    glm::vec3 Centre(const Engine::VertexAnimationBake& from, const char* clip, int first, int row) const {
        glm::vec3 sum(0.0f);
        for (int v = first; v < first + 24; ++v) {
            sum += Position(from, clip, v, row);
        }
        return sum / 24.0f;
    }
    Json SavedJson() const {
        std::ifstream file(root / "Animations/Baked/Test.json");
        return Json::parse(file);
    }
    void WriteJson(const Json& json) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a following load reads it.
        std::ofstream(root / "Animations/Baked/Test.json") << json.dump();
    }

    // Not owned here: nothing in the fixture deletes it.
    Engine::GameObject* figure = nullptr;
    Engine::VertexAnimationBake bake;
    std::filesystem::path root;
};

TEST_F(VertexAnimationBakeTest, EveryClipBecomesOneRowPerFrameOfEveryVertex) {
    // Two boxes of 24 vertices: the leg first, then the hand; then the corners of every pose.
    ASSERT_EQ(bake.vertexCount, 48);
    // The two positions beyond the 48 vertices are the corners that stretch the mesh's bounds over
    // every pose, not only the one stored in the mesh. No index may refer to them, or they would
    // be drawn.
    ASSERT_EQ(bake.mesh->positions.size(), 50u);
    EXPECT_EQ(bake.mesh->bounds().min, bake.boundsMin);
    EXPECT_EQ(bake.mesh->bounds().max, bake.boundsMin + bake.boundsSize);
    EXPECT_TRUE(
        std::all_of(bake.mesh->indices.begin(), bake.mesh->indices.end(), [](uint32_t i) { return i < 48; }));
    ASSERT_EQ(bake.clips.size(), 3u);
    // The clips one below the other in one pair of textures.
    const struct {
        // Both ends of a clip get a row: a one-second walk at 30 frames per second takes 30 + 1 =
        // 31 rows, the half-second swing 15 + 1 = 16. Each clip starts where the one before it
        // ends, at 0, 31 and 62, and 62 + 16 gives the texture height of 78.
        const char* name;
        int frames, firstRow;
    } clips[] = {{"Idle", 31, 0}, {"Walk", 31, 31}, {"Swing", 16, 62}};
    for (const auto& clip : clips) {
        const auto* baked = bake.Find(clip.name);
        ASSERT_NE(baked, nullptr) << clip.name;
        EXPECT_EQ(baked->frames, clip.frames) << clip.name;
        EXPECT_EQ(baked->firstRow, clip.firstRow) << clip.name;
        // These compare the texture objects themselves, not their contents: all clips must share
        // one pair.
        EXPECT_EQ(baked->positions, bake.clips.front().positions);
        EXPECT_EQ(baked->normals, bake.clips.front().normals);
        EXPECT_EQ(baked->positions->width(), 48);
        EXPECT_EQ(baked->positions->height(), 78);
        EXPECT_EQ(baked->normals->height(), 78);
    }
    EXPECT_EQ(bake.mesh->colors.front(), Engine::Color::red());
    EXPECT_EQ(bake.mesh->colors[47], Engine::Color::blue());
    // One byte per axis across the bounds.
    const float step = std::max({bake.boundsSize.x, bake.boundsSize.y, bake.boundsSize.z}) / 255.0f;
    const struct {
        // Row 15 is 0.5 s. The walk is then halfway from -2 to 2, at 0. The swing has turned the
        // hand's offset (0, 1, 0) by 90 degrees about Z to (-1, 0, 0), which added to the arm at
        // (0, 0.5, 1.5) gives (-1, 0.5, 1.5). The last entry checks that the swing leaves the leg
        // alone.
        const char* clip;
        int first, row;
        glm::vec3 centre;
    } poses[] = {
        {"Walk", 0, 0, {-2, 0, 0}},        {"Walk", 0, 15, {0, 0, 0}},          {"Walk", 0, 30, {2, 0, 0}},
        {"Swing", 24, 0, {0, 1.5f, 1.5f}}, {"Swing", 24, 15, {-1, 0.5f, 1.5f}}, {"Swing", 0, 15, {0, 0, 0}},
    };
    for (const auto& pose : poses) {
        const glm::vec3 at = Centre(bake, pose.clip, pose.first, pose.row);
        EXPECT_NEAR(glm::distance(at, pose.centre), 0, 2 * step) << pose.clip << " row " << pose.row;
    }
    // At 0.27 s the swing scales the unit box of the hand by 1.93: corners 0.97 * sqrt(3) from its centre.
    const glm::vec3 corner = Position(bake, "Swing", 24, 8) - Centre(bake, "Swing", 24, 8);
    // The scale falls from 2 at 0.25 s to 1 at 0.5 s. Row 8 is 0.267 s, so it is 2 - 0.0167 / 0.25
    // = 1.93, and half of that times the square root of 3 is about 1.67. The tolerance is wider
    // than for the centres because a single vertex does not average out its rounding.
    EXPECT_NEAR(glm::length(corner), 0.5f * (2 - (8 / 30.0f - 0.25f) / 0.25f) * std::sqrt(3.0f), 3 * step);
    const Engine::Image& normals = bake.Find("Walk")->normals->pixels();
    for (int v = 0; v < 48; ++v) {
        // The walk begins at row 31, so this is its frame 7. Decoded normals must still have
        // length 1, within what byte rounding costs.
        const Engine::Color n = normals.GetPixel(v, 31 + 7);
        EXPECT_NEAR(glm::length(glm::vec3(n.r, n.g, n.b) * 2.0f - 1.0f), 1, 0.02f) << "stored as n / 2 + 1/2";
    }
}

TEST_F(VertexAnimationBakeTest, SavedBakeLoadsBackSharedAndIdentical) {
    std::string error;
    ASSERT_TRUE(bake.Save(root, "Animations/Baked/Test", &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(root / "Animations/Baked/Test_Position.png"));
    EXPECT_TRUE(std::filesystem::exists(root / "Animations/Baked/Test_Normal.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "Animations/Baked/Test_Walk_Position.png"));
    // Loading looks names up under the asset root, so it has to move to the folder just saved to.
    Engine::Resources::SetRoot(root);
    const auto loaded = Engine::VertexAnimationBake::Load("Animations/Baked/Test");
    // Loading the same name twice must hand back the same object, not an equal copy.
    EXPECT_EQ(loaded, Engine::VertexAnimationBake::Load("Animations/Baked/Test"));
    EXPECT_EQ(loaded->source, "Animations/Baked/Test");
    EXPECT_EQ(loaded->vertexCount, 48);
    EXPECT_EQ(loaded->mesh->indices, bake.mesh->indices);
    EXPECT_EQ(loaded->mesh->bounds().max, bake.mesh->bounds().max);
    EXPECT_EQ(loaded->mesh->colors, bake.mesh->colors);
    EXPECT_EQ(loaded->boundsMin, bake.boundsMin);
    EXPECT_EQ(loaded->boundsSize, bake.boundsSize);
    ASSERT_EQ(loaded->clips.size(), 3u);
    for (size_t i = 0; i < bake.clips.size(); ++i) {
        EXPECT_EQ(loaded->clips[i].name, bake.clips[i].name);
        EXPECT_EQ(loaded->clips[i].length, bake.clips[i].length);
        EXPECT_EQ(loaded->clips[i].loop, bake.clips[i].loop);
        EXPECT_EQ(loaded->clips[i].firstRow, bake.clips[i].firstRow);
        EXPECT_EQ(loaded->clips[i].positions, loaded->clips[0].positions) << "loaded once, shared";
        EXPECT_EQ(loaded->clips[i].positions->pixels().rgba, bake.clips[i].positions->pixels().rgba);
        EXPECT_EQ(loaded->clips[i].normals->pixels().rgba, bake.clips[i].normals->pixels().rgba);
    }
    EXPECT_EQ(loaded->clips[0].positions, Engine::Texture::Load("Animations/Baked/Test_Position"));
}

TEST_F(VertexAnimationBakeTest, BrokenBakesNameTheFileAndTheFault) {
    std::string error;
    ASSERT_TRUE(bake.Save(root, "Animations/Baked/Test", &error)) << error;
    const Json saved = SavedJson();
    // Each case replaces one value in the saved JSON, found by its JSON pointer. With vertexCount
    // 40, index 40 is the first out of range. The first colour run cut from 24 to 23 covers 23 +
    // 24 = 47 vertices. Thirty walk frames sum to 31 + 30 + 16 = 77 rows, and a swing starting at
    // row 63 would need row 78 when the last is 77.
    const struct {
        const char* pointer;
        Json value;
        const char* message;
    } cases[] = {
        {"/vertexCount", 40, "Animations/Baked/Test: \"indices\" holds 40, not a vertex from 0 to 39"},
        {"/colors/0/0", 23, "Animations/Baked/Test: \"colors\" cover 47 vertices, not 48"},
        {"/clips/1/frames", 30,
         "Animations/Baked/Test: texture Animations/Baked/Test_Normal has 78 rows, its clips' frames add up "
         "to 77"},
        {"/clips/2/firstRow", 63,
         "Animations/Baked/Test: clips[2] (Swing) positions: rows 63 to 78 lie outside texture "
         "Animations/Baked/Test_Position of 78 rows"},
        {"/clips/2/normals", "Animations/Baked/Gone",
         "Animations/Baked/Test: clips[2] (Swing) normals: texture not found: Animations/Baked/Gone"},
        {"/boundsMin", Json::array({0, 0}), "Animations/Baked/Test: \"boundsMin\" must be [x, y, z]"},
    };
    for (const auto& test : cases) {
        // Starts from the intact JSON every time, so one case's damage cannot hide the next one's
        // message.
        Json broken = saved;
        broken[Json::json_pointer(test.pointer)] = test.value;
        WriteJson(broken);
        Engine::Resources::SetRoot(root);
        try {
            Engine::VertexAnimationBake::Load("Animations/Baked/Test");
            ADD_FAILURE() << test.pointer;
        } catch (const Engine::Error& e) {
            EXPECT_EQ(std::string(e.what()), test.message) << test.pointer;
        }
    }
}

TEST_F(VertexAnimationBakeTest, CoarseBakesTakeTheLowDetailStandIns) {
    auto& head = Engine::GameObject::Create("Head", figure);
    const auto sphere = Engine::Primitives::Get(Engine::PrimitiveKind::Sphere);
    head.AddComponent<Engine::MeshFilter>().mesh = sphere;
    head.AddComponent<Engine::MeshRenderer>();
    auto& animator = *figure->GetComponent<Engine::Animator>();
    const auto fine = Engine::VertexAnimationBake::Bake(*figure, animator, 30);
    // The last argument asks for the coarse bake; figure, animator and rate are the same, so only
    // the choice of meshes can change the vertex count.
    const auto coarse = Engine::VertexAnimationBake::Bake(*figure, animator, 30, true);
    // Boxes have no stand-in; the sphere's is smaller.
    EXPECT_EQ(fine.vertexCount, 48 + int(sphere->positions.size()));
    EXPECT_EQ(coarse.vertexCount, 48 + int(sphere->lowDetail->positions.size()));
    EXPECT_EQ(coarse.Find("Walk")->positions->width(), coarse.vertexCount);
}

// Stand-ins grow coarser down the chain; the shadow caster leaves out parts that cast no shadow;
// both come back from the saved file as they were made.
TEST_F(VertexAnimationBakeTest, StandInsAndShadowCasterSurviveTheFile) {
    auto& head = Engine::GameObject::Create("Head", figure);
    head.transform().SetLocalScale(glm::vec3(0.6f));
    head.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Sphere);
    head.AddComponent<Engine::MeshRenderer>();
    // Must be switched off before the bake, which is when the shadow caster's triangles are
    // chosen.
    figure->transform().Find("Arm/Hand")->GetComponent<Engine::MeshRenderer>()->castShadows = false;
    const auto made =
        Engine::VertexAnimationBake::Bake(*figure, *figure->GetComponent<Engine::Animator>(), 30);
    std::vector<const Engine::Mesh*> chain;
    for (const Engine::Mesh* level = made.mesh.get(); level; level = level->lowDetail.get()) {
        chain.push_back(level);
    }
    ASSERT_EQ(chain.size(), std::size(Engine::VertexAnimationBake::detailLevels) + 1);
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_LT(chain[i]->triangleCount(), chain[i - 1]->triangleCount()) << i;
        // Each box has 6 faces of 2 triangles, so the two boxes alone account for 24 at every
        // level.
        EXPECT_GE(chain[i]->triangleCount(), 12u + 12u) << "the boxes keep their faces";
    }
    ASSERT_TRUE(made.mesh->shadowCaster);
    const auto& cast = made.mesh->shadowCaster->indices;
    // Checked first because the none_of below would also hold for an empty list.
    EXPECT_FALSE(cast.empty());
    // The hand is the second part: vertices 24 to 47.
    EXPECT_TRUE(std::none_of(cast.begin(), cast.end(), [](uint32_t v) { return v >= 24 && v < 48; }));
    EXPECT_TRUE(std::any_of(cast.begin(), cast.end(), [](uint32_t v) { return v < 24; })) << "the leg casts";

    std::string error;
    ASSERT_TRUE(made.Save(root, "Animations/Baked/Test", &error)) << error;
    Engine::Resources::SetRoot(root);
    const auto loaded = Engine::VertexAnimationBake::Load("Animations/Baked/Test");
    const Engine::Mesh* level = loaded->mesh.get();
    // Steps through the saved chain and the loaded one side by side; a loaded chain that is too
    // short stops at the null check instead of being dereferenced.
    for (const Engine::Mesh* expected : chain) {
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->indices, expected->indices);
        EXPECT_EQ(level->lowDetailError, expected->lowDetailError);
        level = level->lowDetail.get();
    }
    ASSERT_TRUE(loaded->mesh->shadowCaster);
    EXPECT_EQ(loaded->mesh->shadowCaster->indices, cast);
}

// A thin disc keeps both its faces at every stand-in: cells never fold its thin side flat.
TEST_F(VertexAnimationBakeTest, ThinPartsKeepBothFacesInEveryStandIn) {
    auto& disc = Engine::GameObject::Create("Disc", figure);
    // The disc's middle is at y 3, so its top face lies just above 3 and its bottom face just
    // below, which is how the count below tells them apart.
    disc.transform().SetLocalPosition({0, 3, 0});
    disc.transform().SetLocalScale({0.8f, 0.04f, 0.8f});
    disc.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Cylinder);
    disc.AddComponent<Engine::MeshRenderer>();
    const auto made =
        Engine::VertexAnimationBake::Bake(*figure, *figure->GetComponent<Engine::Animator>(), 30);
    const auto& positions = made.mesh->positions;
    const auto topAndBottom = [&](const Engine::Mesh& level) {
        int top = 0, bottom = 0;
        for (size_t i = 0; i + 2 < level.indices.size(); i += 3) {
            if (level.indices[i] < 48) {
                continue;  // the figure's two boxes
            }
            const float y = positions[level.indices[i]].y;
            // A triangle belongs to a face of the disc when its three corners share one height;
            // the triangles of the rim span the thickness and are not counted.
            const bool flat = std::abs(positions[level.indices[i + 1]].y - y) < 1e-4f &&
                              std::abs(positions[level.indices[i + 2]].y - y) < 1e-4f;
            top += flat && y > 3.0f;
            bottom += flat && y < 3.0f;
        }
        // The smaller count is above zero only if both faces still have a triangle.
        return std::min(top, bottom);
    };
    for (const Engine::Mesh* level = made.mesh->lowDetail.get(); level; level = level->lowDetail.get()) {
        EXPECT_GT(topAndBottom(*level), 0) << level->triangleCount() << " triangles";
    }
}

// The object lacks both a controller and a mesh at first, so the first message also fixes the
// order of the checks: controller before meshes. Once a controller is set, the second error comes
// through.
TEST_F(VertexAnimationBakeTest, NothingToBakeIsAnError) {
    auto& empty = Engine::GameObject::Create("Empty");
    auto& animator = empty.AddComponent<Engine::Animator>();
    try {
        Engine::VertexAnimationBake::Bake(empty, animator, 30);
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Bake of Empty: its animator has no controller");
    }
    animator.SetController(Engine::AnimatorController::Load("Animations/Figure"));
    try {
        Engine::VertexAnimationBake::Bake(empty, animator, 30);
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Bake of Empty: nothing in it draws a mesh");
    }
}

}  // namespace
