/*
 * Checks how the scene walks its components while they are switched, added or destroyed in the
 * middle of a frame, and how world poses and sibling lists stay right as the tree changes. Probe
 * and Chain write their calls into a shared log, which SetUp clears, and the tests count entries
 * or compare the whole order. SetUp also sets the fixed step so that a frame gives an active probe
 * one FixedUpdate, one Update and one LateUpdate, which the exact counts rely on. The pose and
 * sibling tests read the tree directly.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

using Engine::GameObject;

namespace {

std::vector<std::string> calls;

// Compares whole entries, so "C.Update" does not count "C.LateUpdate" or "C.FixedUpdate".
int Count(const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Every per-frame call, written down by label.
class Probe : public Engine::Component {
public:
    explicit Probe(std::string tag) : label(std::move(tag)) {}
    void Start() override {
        calls.push_back(label + ".Start");
        if (disableInStart) {
            SetEnabled(false);
        }
        if (deactivateInStart) {
            gameObject().SetActive(false);
        }
    }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void Update() override {
        calls.push_back(label + ".Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    std::string label;
    // These two flags switch the probe off by different routes: the first disables the component
    // alone, the second deactivates the object it sits on.
    bool disableInStart = false;
    bool deactivateInStart = false;
    std::function<void()> onUpdate;
};

// Its override is protected, and a subclass only inherits it: both still get their Update.
class HiddenUpdate : public Engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
class InheritedUpdate : public HiddenUpdate {};

// Destroys `next` from its own OnDestroy, so one destruction asks for another while destroying.
class Chain : public Engine::Component {
public:
    explicit Chain(std::string tag) : label(std::move(tag)) {}
    void OnDestroy() override {
        calls.push_back(label + ".OnDestroy");
        // next is passed on without a check, so Destroy has to accept null: Part and Third are
        // left without one.
        GameObject::Destroy(next.Get());
        if (nextComponent) {
            GameObject::Destroy(nextComponent.Get());
        }
    }
    std::string label;
    Engine::Ref<GameObject> next;
    Engine::Ref<Engine::Component> nextComponent;
};

class SceneWalkTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        calls.clear();
        // One fixed step per frame.
        Engine::Time::fixedDeltaTime = 1.0f / 60.0f;
    }
    Probe& Spawn(const std::string& label, GameObject* parent = nullptr) {
        return GameObject::Create(label, parent).AddComponent<Probe>(label);
    }
};

struct StartCase {
    const char* name;
    bool disable;
    bool deactivate;
};

// SceneWalkTest already brings in the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class StartSwitchOffTest : public SceneWalkTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSwitchOffTest, ComponentSwitchedOffInStartGetsNoCallsUntilBackOn) {
    Probe& probe = Spawn("P");
    probe.disableInStart = GetParam().disable;
    probe.deactivateInStart = GetParam().deactivate;
    RunFrames(3);
    // Start comes ahead of FixedUpdate, so a probe switched off there loses the rest of its first
    // frame as well.
    EXPECT_EQ(calls, std::vector<std::string>{"P.Start"});

    calls.clear();
    // Both switches are turned on in either case; one of the two calls just repeats the state
    // already set.
    probe.SetEnabled(true);
    probe.gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"P.FixedUpdate", "P.Update", "P.LateUpdate"}))
        << "Start runs once only";
}

// The lambda makes the case name part of the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Ways, StartSwitchOffTest,
                         ::testing::Values(StartCase{"Disabled", true, false},
                                           StartCase{"Deactivated", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneWalkTest, WalkFollowsEnablingDisablingAndDeactivationDuringTheFrame) {
    Probe& first = Spawn("A");
    Probe& second = Spawn("B");
    Probe& third = Spawn("C");
    RunFrames(1);

    // A switches off C before C's turn and adds D, which waits for the next frame.
    calls.clear();
    first.onUpdate = [&] {
        third.SetEnabled(false);
        Spawn("D");
        // Clearing the hook keeps it to one frame, so C is not switched off again and no second D
        // appears. It also destroys the lambda that is running, so it must stay the last
        // statement.
        first.onUpdate = nullptr;
    };
    RunFrames(1);
    EXPECT_EQ(Count("C.Update"), 0);
    EXPECT_EQ(Count("B.Update"), 1);
    // The Update walk leaves out what was added after it began. The LateUpdate walk begins later
    // and takes D in, with its Start called first.
    EXPECT_EQ(Count("D.Update"), 0);
    EXPECT_EQ(Count("D.Start"), 1) << "started before the LateUpdate it is called for";
    EXPECT_EQ(Count("D.LateUpdate"), 1);

    calls.clear();
    second.gameObject().SetActive(false);
    third.SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Count("B.Update"), 0);
    EXPECT_EQ(Count("C.Update"), 2);
    EXPECT_EQ(Count("D.Update"), 2);
    EXPECT_EQ(Count("C.Start"), 0);

    calls.clear();
    second.gameObject().SetActive(true);
    RunFrames(1);
    // The total also rules out a repeated Start for B, which would make 13.
    EXPECT_EQ(calls.size(), 12u) << "A, B, C and D, three calls each";
}

TEST_F(SceneWalkTest, DeactivatingAParentStopsItsChildrenUntilReactivated) {
    Probe& parent = Spawn("Parent");
    Spawn("Child", &parent.gameObject());
    RunFrames(1);
    calls.clear();
    // Only the parent is switched, so the child's calls must depend on its ancestors and not just
    // on its own flag.
    parent.gameObject().SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(calls.empty());
    parent.gameObject().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Count("Child.Update"), 1);
    EXPECT_EQ(Count("Parent.Update"), 1);
}

TEST_F(SceneWalkTest, OverridesHiddenOrInheritedAreStillCalled) {
    auto& hidden = GameObject::Create("Hidden").AddComponent<HiddenUpdate>();
    auto& inherited = GameObject::Create("Inherited").AddComponent<InheritedUpdate>();
    RunFrames(2);
    EXPECT_EQ(hidden.updates, 2);
    EXPECT_EQ(inherited.updates, 2);
}

TEST_F(SceneWalkTest, DestroyRequestedWhileDestroyingIsDoneInTheSameFlush) {
    auto& first = GameObject::Create("First");
    auto& second = GameObject::Create("Second");
    auto& third = GameObject::Create("Third");
    auto& survivor = GameObject::Create("Survivor");
    // Part sits on an object that stays, so destroying it must not take Survivor along.
    auto& doomedPart = survivor.AddComponent<Chain>("Part");
    first.AddComponent<Chain>("First").next = &second;
    auto& secondChain = second.AddComponent<Chain>("Second");
    secondChain.next = &third;
    secondChain.nextComponent = &doomedPart;
    third.AddComponent<Chain>("Third");
    Engine::Ref<GameObject> secondRef(second), thirdRef(third);
    Engine::Ref<Chain> partRef(doomedPart);

    GameObject::Destroy(&first);
    // Called directly instead of running a frame, so this one flush has to work through the
    // requests that arrive while it runs.
    Engine::Scene::Current().FlushDestroyed();
    // Second asks for Third before Part, yet Part goes first: objects and components are not
    // served strictly in the order of the requests.
    EXPECT_EQ(calls, (std::vector<std::string>{"First.OnDestroy", "Second.OnDestroy", "Part.OnDestroy",
                                               "Third.OnDestroy"}));
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(thirdRef);
    EXPECT_FALSE(partRef);
    EXPECT_EQ(GameObject::Find("Survivor"), &survivor);
}

TEST_F(SceneWalkTest, CachedWorldPoseFollowsParentsAndReparenting) {
    auto& root = GameObject::Create("Root");
    auto& middle = GameObject::Create("Middle", &root);
    auto& leaf = GameObject::Create("Leaf", &middle);
    middle.transform().SetLocalPosition({1, 0, 0});
    leaf.transform().SetLocalPosition({0, 0, 2});
    EXPECT_NEAR(glm::distance(leaf.transform().position(), glm::vec3(1, 0, 2)), 0.0f, 1e-5f);

    // Read once (cached), then change an ancestor: the leaf must see it.
    root.transform().SetPosition({10, 0, 0});
    root.transform().SetEulerAngles({0, 90, 0});
    // A yaw of 90 turns +Z into +X and +X into -Z, so the leaf's offset (1, 0, 2) becomes (2, 0,
    // -1), and the root at (10, 0, 0) brings it to (12, 0, -1).
    EXPECT_NEAR(glm::distance(leaf.transform().position(), glm::vec3(12, 0, -1)), 0.0f, 1e-4f);
    root.transform().SetLocalScale(glm::vec3(2));
    // Scale 2 doubles the turned offset to (4, 0, -2). TransformPoint scales its argument too, so
    // 1 up becomes 2 below.
    EXPECT_NEAR(glm::distance(leaf.transform().position(), glm::vec3(14, 0, -2)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(leaf.transform().TransformPoint({0, 1, 0}), glm::vec3(14, 2, -2)), 0.0f, 1e-4f);

    auto& other = GameObject::Create("Other");
    other.transform().SetPosition({0, 5, 0});
    // With false the local pose is kept instead of the world pose: Middle stays at (1, 0, 0), now
    // under (0, 5, 0), and the old root's turn and scale drop out.
    middle.SetParent(&other, false);
    EXPECT_NEAR(glm::distance(leaf.transform().position(), glm::vec3(1, 5, 2)), 0.0f, 1e-4f);
    other.transform().Translate({0, 1, 0});
    EXPECT_NEAR(glm::distance(leaf.transform().position(), glm::vec3(1, 6, 2)), 0.0f, 1e-4f);
    const glm::quat turned = leaf.transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. glm takes w
    // first, so this one is the identity.
    EXPECT_NEAR(glm::abs(glm::dot(turned, glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
}

// World poses set on a child hold whatever its parent does, including leaving the identity pose after
// the child was read through it and coming back to it.
TEST_F(SceneWalkTest, WorldPoseSetOnAChildHoldsAsItsParentMoves) {
    auto& root = GameObject::Create("Root");
    auto& child = GameObject::Create("Child", &root);
    Engine::Transform& parent = root.transform();
    Engine::Transform& own = child.transform();
    struct Pose {
        glm::vec3 position, degrees, scale;
    };
    const glm::vec3 target(1, 2, 3);
    const glm::quat facing = Engine::Transform::FromEuler({0, 30, 0});
    // The order matters: the parent starts at identity, leaves it by moving and turning, then
    // differs by scale alone, returns to identity, and last differs by height alone. A shortcut
    // for identity parents that was not renewed would show up here.
    for (const Pose& pose : {Pose{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, Pose{{3, 0, -2}, {0, 90, 0}, {1, 1, 1}},
                             Pose{{0, 0, 0}, {0, 0, 0}, {2, 2, 2}}, Pose{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                             Pose{{0, 5, 0}, {0, 0, 0}, {1, 1, 1}}}) {
        parent.SetLocalPosition(pose.position);
        parent.SetLocalEulerAngles(pose.degrees);
        parent.SetLocalScale(pose.scale);
        own.SetPosition(target);
        own.SetRotation(facing);
        // Undoes the parent's pose: subtract the position, turn back, then divide by the scale.
        // For the second pose, (1, 2, 3) - (3, 0, -2) is (-2, 2, 5), which turns back to (-5, 2,
        // -2); for the third, halving gives (0.5, 1, 1.5).
        const glm::vec3 local = glm::inverse(parent.rotation()) * (target - pose.position) / pose.scale;
        EXPECT_NEAR(glm::distance(own.localPosition(), local), 0.0f, 1e-4f) << pose.position.x;
        EXPECT_NEAR(glm::distance(own.position(), target), 0.0f, 1e-4f) << pose.position.x;
        EXPECT_NEAR(glm::distance(glm::vec3(own.localToWorldMatrix()[3]), target), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::abs(glm::dot(own.rotation(), facing)), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(parent.InverseTransformPoint(target), local), 0.0f, 1e-4f);
        // The parent moves on under the child: the child's world pose goes with it.
        parent.Translate({0, 0, 1});
        EXPECT_NEAR(glm::distance(own.position(), target + glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
    }
}

// Joins the names in list order, so one string comparison checks both content and order.
std::string Names(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::string names;
    for (const auto& object : objects) {
        names += object->name;
    }
    return names;
}

TEST_F(SceneWalkTest, SiblingOrderSurvivesRemovalsReparentingAndMoves) {
    auto& parent = GameObject::Create("P");
    std::vector<GameObject*> kids;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        kids.push_back(&GameObject::Create(name, &parent));
    }
    // B leaves by the delayed route and D at once, so both have to close their gap. After the
    // frame kids[1] and kids[3] point to destroyed objects and must not be used.
    GameObject::Destroy(kids[1]);
    GameObject::DestroyImmediate(kids[3]);
    RunFrames(1);
    EXPECT_EQ(Names(parent.children()), "ACE");
    EXPECT_EQ(kids[4]->SiblingIndex(), 2);
    // Moving E to the front shifts the others back by one: ACE becomes EAC, with A now at 1.
    kids[4]->SetSiblingIndex(0);
    EXPECT_EQ(Names(parent.children()), "EAC");
    EXPECT_EQ(kids[0]->SiblingIndex(), 1);
    // A null parent makes C a root, listed after P.
    kids[2]->SetParent(nullptr);
    GameObject::Create("F", &parent);
    EXPECT_EQ(Names(parent.children()), "EAF");
    EXPECT_EQ(Names(Engine::Scene::Current().roots()), "PC");
    EXPECT_EQ(parent.transform().GetChild(2).gameObject().name, "F");

    // Many come and go without the list being read, as pooled objects under one holder do.
    for (int i = 0; i < 200; ++i) {
        GameObject::DestroyImmediate(&GameObject::Create("X", &parent));
    }
    EXPECT_EQ(Names(parent.children()), "EAF");
}

}  // namespace
