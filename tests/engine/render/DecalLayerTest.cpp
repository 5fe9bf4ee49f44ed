/*
 * Checks a bounded store of decals through its public calls: Add drops the oldest entry once the
 * capacity is reached, At counts from the oldest kept, and revision() tells a renderer that
 * something changed. Layer puts the component on a board raised to y = 0.5, which the plane height
 * test depends on.
 */
#include <gtest/gtest.h>

#include "engine/render/DecalLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::Color;
using Engine::DecalLayer;

class DecalLayerTest : public HeadlessTest {
protected:
    DecalLayer& Layer(int capacity) {
        auto& board = Engine::GameObject::Create("Board");
        board.transform().SetPosition({0.0f, 0.5f, 0.0f});
        return board.AddComponent<DecalLayer>(capacity);
    }
};

TEST_F(DecalLayerTest, KeepsTheNewestWithinItsBoundOldestFirst) {
    DecalLayer& layer = Layer(3);
    for (int i = 0; i < 5; ++i) {
        layer.Add({float(i), 7.0f, -float(i)}, Color(0.1f * float(i), 0, 0), 1.0f + float(i), 0.0f, i);
    }
    ASSERT_EQ(layer.count(), 3);
    // Adds 0 to 4 into three places leave 2, 3 and 4, so At(0) holds (2, -2) with size 1 + 2 = 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layer.At(i).position,
                  glm::vec2(float(i + 2), -float(i + 2)));  // on the plane, height dropped
        EXPECT_FLOAT_EQ(layer.At(i).size, 3.0f + float(i));
    }
    EXPECT_EQ(layer.At(2).shape, 4 % DecalLayer::kShapes);
    // The plane lies 0.01 above the board's own height of 0.5.
    EXPECT_FLOAT_EQ(layer.planeHeight(), 0.51f);

    // Shrinking keeps the newest; growing keeps them all.
    layer.SetCapacity(2);
    ASSERT_EQ(layer.count(), 2);
    EXPECT_EQ(layer.At(0).position.x, 3.0f);
    EXPECT_EQ(layer.At(1).position.x, 4.0f);
    layer.SetCapacity(10);
    layer.Add({9, 0, 9}, Color::white(), 1.0f, 0.0f, -1);
    ASSERT_EQ(layer.count(), 3);
    EXPECT_EQ(layer.At(2).position.x, 9.0f);
    // Shape -1 wraps to the last shape; a bare % in C++ would give a negative index.
    EXPECT_EQ(layer.At(2).shape, DecalLayer::kShapes - 1);
}

TEST_F(DecalLayerTest, ClearEmptiesAndEveryChangeIsSeenByTheRenderer) {
    DecalLayer& layer = Layer(4);
    const uint64_t start = layer.revision();
    layer.Add({0, 0, 0}, Color::white());
    EXPECT_GT(layer.revision(), start);
    // Read again after the Add, so that the later check proves Clear raises the revision by
    // itself.
    const uint64_t added = layer.revision();
    layer.Clear();
    EXPECT_EQ(layer.count(), 0);
    EXPECT_GT(layer.revision(), added);
    layer.Add({1, 0, 1}, Color::white());
    EXPECT_EQ(layer.count(), 1);
    EXPECT_EQ(layer.At(0).position, glm::vec2(1, 1));
    // Only enabled layers are drawn.
    ASSERT_EQ(DecalLayer::enabledLayers().size(), 1u);
    layer.SetEnabled(false);
    EXPECT_TRUE(DecalLayer::enabledLayers().empty());
}

}  // namespace
