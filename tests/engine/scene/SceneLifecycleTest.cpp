/*
 * Checks the order in which a scene calls the hooks of its components, when destroyed objects
 * really go away, and how poses behave under a new parent. Recorder writes its hooks into a shared
 * journal, which the tests compare after switching, destroying or running frames. The journal is a
 * global that outlives a single test, so SetUp clears it. Destroy only files a request, so the
 * tests run a frame before they expect the object to be gone.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

using Engine::GameObject;

namespace {

std::vector<std::string> journal;

// The label leads each entry, so several recorders can share the journal and still be told apart,
// as Root and Leaf are in the batch test.
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::string tag = "R") : label(std::move(tag)) {}
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
    std::string label;
};

// Destroys a victim object from inside its own Update.
class Destroyer : public Engine::Component {
public:
    // A Ref and not a plain pointer: once the target is gone it reads as null, so later Updates do
    // not pass on a stale address.
    Engine::Ref<GameObject> victim;
    void Update() override { GameObject::Destroy(victim.Get()); }
};

class SceneLifecycleTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        journal.clear();
    }
};

TEST_F(SceneLifecycleTest, CallsTheLifecycleInEngineOrder) {
    auto& object = GameObject::Create("A");
    object.AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));

    journal.clear();
    // With a step of 1/60 s, the single frame below is expected to hold exactly one FixedUpdate.
    Engine::Time::fixedDeltaTime = 1.0f / 60.0f;
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));

    journal.clear();
    GameObject::Destroy(&object);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    RunFrames(1);
    // Only the last two entries are compared, so the test leaves open which per-frame calls the
    // doomed object still gets before it goes.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "R.OnDisable");
    EXPECT_EQ(journal.back(), "R.OnDestroy");
}

TEST_F(SceneLifecycleTest, InactiveObjectsWaitForAwakeUntilActivated) {
    auto& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    auto& child = GameObject::Create("Child", &parent);
    auto& recorder = child.AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(recorder.isActiveAndEnabled());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    journal.clear();
    // Disabling writes the one OnDisable. Switching the parent off and on then adds nothing, since
    // the component is already disabled and has had its Awake.
    recorder.SetEnabled(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"R.OnDisable"})) << "a disabled component gets no OnEnable";
}

TEST_F(SceneLifecycleTest, RefReadsNullAfterDestructionAndChildrenGoToo) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent);
    auto& recorder = child.AddComponent<Recorder>();
    Engine::Ref<GameObject> childRef(child);
    Engine::Ref<Recorder> recorderRef(recorder);

    GameObject::Destroy(&parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_TRUE(childRef == nullptr);
}

TEST_F(SceneLifecycleTest, DestroyingDuringUpdateIsSafe) {
    auto& killer = GameObject::Create("Killer").AddComponent<Destroyer>();
    auto& target = GameObject::Create("Target");
    target.AddComponent<Recorder>("T");
    killer.victim = &target;
    // A component added during the walk is started only on the next frame.
    RunFrames(3);
    EXPECT_FALSE(killer.victim);
    // The killer calls Destroy in each of the three frames, yet the target may be destroyed only
    // once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "T.OnDestroy"), 1);
}

TEST_F(SceneLifecycleTest, ComponentDestroyedAloneLeavesItsObject) {
    auto& object = GameObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>();
    Engine::Ref<Recorder> ref(recorder);
    GameObject::Destroy(&recorder);
    RunFrames(1);
    EXPECT_FALSE(ref);
    // The null Ref shows that the component died; this shows that its object let go of it too.
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST_F(SceneLifecycleTest, LoadNewKeepsOnlyObjectsMarkedToSurvive) {
    auto& kept = GameObject::Create("Kept");
    GameObject::DontDestroyOnLoad(&kept);
    GameObject::Create("Dropped");
    // Takes effect at once, so no frame is run before looking.
    Engine::Scene::Current().LoadNew();
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Dropped"), nullptr);
}

TEST_F(SceneLifecycleTest, AwakeBatchDefersAwakeUntilTheTreeExists) {
    {
        // Awake and OnEnable are held back while this object lives. Its destructor releases them
        // at the closing brace, which is why the block has a scope of its own.
        Engine::Scene::AwakeBatch batch;
        auto& root = GameObject::Create("Root");
        root.AddComponent<Recorder>("Root");
        GameObject::Create("Leaf", &root).AddComponent<Recorder>("Leaf");
        EXPECT_TRUE(journal.empty());
    }
    // Each component gets its Awake and OnEnable together, parent before child, rather than every
    // Awake first.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Root.Awake", "Root.OnEnable", "Leaf.Awake", "Leaf.OnEnable"}));
}

TEST_F(SceneLifecycleTest, ReparentingKeepsWorldPose) {
    auto& parent = GameObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = GameObject::Create("Child");
    child.transform().SetPosition({1, 2, 3});
    // Without a second argument SetParent keeps the world pose, so the child's local pose is
    // worked out anew against a parent that is both moved and turned.
    child.SetParent(&parent);
    glm::vec3 world = child.transform().position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);
    EXPECT_EQ(parent.transform().Find("Child"), &child.transform());
}

TEST(TransformTest, YawNinetyFacesPlusX) {
    glm::vec3 forward = Engine::Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    // A yaw of 200 must come back as 200 and not as the equal angle -160.
    glm::vec3 euler = Engine::Transform::ToEuler(Engine::Transform::FromEuler({10, 200, 30}));
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.y, 200, 1e-3);
    EXPECT_NEAR(euler.z, 30, 1e-3);
}

}  // namespace
