/*
 * Checks that instance ids are unique across objects and their transforms, stay the same while an
 * object lives, and do not come back after it is destroyed. One set gathers the ids through the
 * whole test, so a repeat shows as a failed insert.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using InstanceIdTest = HeadlessTest;

TEST_F(InstanceIdTest, UniqueAcrossObjectsAndComponentsAndNeverReused) {
    std::set<int> seen;
    auto& first = Engine::GameObject::Create("First");
    auto& child = Engine::GameObject::Create("Child", &first);
    for (const Engine::Object* object :
         {static_cast<const Engine::Object*>(&first), static_cast<const Engine::Object*>(&child),
          static_cast<const Engine::Object*>(&first.transform()),
          static_cast<const Engine::Object*>(&child.transform())}) {
        EXPECT_TRUE(seen.insert(object->GetInstanceID()).second);
    }
    const int id = first.GetInstanceID();
    first.SetActive(false);
    first.name = "Renamed";
    EXPECT_EQ(first.GetInstanceID(), id);  // stable for the object's life
    Engine::GameObject::DestroyImmediate(&first);
    // A new object, even at the same address, gets an id never handed out before.
    for (int i = 0; i < 20; ++i) {
        // Creating and destroying in turn invites the allocator to hand out the same address
        // again, where an id derived from the address would repeat.
        auto& again = Engine::GameObject::Create("Again");
        EXPECT_TRUE(seen.insert(again.GetInstanceID()).second);
        EXPECT_TRUE(seen.insert(again.transform().GetInstanceID()).second);
        Engine::GameObject::DestroyImmediate(&again);
    }
}

}  // namespace
