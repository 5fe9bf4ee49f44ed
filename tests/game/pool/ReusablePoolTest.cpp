/*
 * Exercises the keyed pool of views through hand-out, return, prewarming and handles. Pop gives
 * out an idle view of its key or has the builder make one; Dispose tells the listeners, ends what
 * the view had running and parks it inactive for a later Pop. The tests count builds per key and
 * compare addresses, which tells a reused view from a new one. The pool is static, so its content
 * is cleared after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"
#include "engine/tween/Tween.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusablePool.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::GameObject;
using Project::PooledRef;
using Project::ReusablePool;
using Project::ReusableView;

class CountingView : public ReusableView {
public:
    // Goes up on every hand-out, the first included, whereas reusedCount leaves the first one out.
    int reuses = 0;
    void OnReuse() override { ++reuses; }
};

class ReusablePoolTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::ReactiveSystem::Install(*app);
    }
    void TearDown() override {
        // Idle views would otherwise carry over into the next test. They are cleared before the
        // base tear-down, while the app is still there.
        ReusablePool::Clear();
        HeadlessTest::TearDown();
    }
    // Each key gets its own builder, so the test sees which instances the pool made.
    CountingView& Pop(const std::string& key, GameObject* parent = nullptr) {
        ReusableView& view = ReusablePool::Pop(key, parent, [this, &key](GameObject* under) -> GameObject& {
            // Reached only when the key has no idle view left, so the number stays put when a view
            // is reused.
            ++built[key];
            GameObject& object = GameObject::Create(key, under);
            object.AddComponent<CountingView>();
            return object;
        });
        // A cast to a reference throws on a wrong type, so a foreign view ends the test here.
        return dynamic_cast<CountingView&>(view);
    }
    std::map<std::string, int> built;
};

TEST_F(ReusablePoolTest, ReturnsViewsFirstInFirstOutAndKeepsKeysApart) {
    CountingView& a = Pop("A");
    CountingView& b = Pop("A");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(built["A"], 2);
    // Returned in the opposite order to that of building, so getting b first below shows that the
    // order of return decides.
    b.Dispose();
    a.Dispose();
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(ReusablePool::IdleCount("A"), 2u);

    // Two idle views wait under the other key, yet this one has to be built.
    CountingView& other = Pop("B");
    EXPECT_NE(&other, &a);
    EXPECT_NE(&other, &b);
    EXPECT_EQ(&Pop("A"), &b);
    EXPECT_EQ(&Pop("A"), &a);
    EXPECT_EQ(built["A"], 2);
    EXPECT_EQ(a.reusedCount, 1);
    EXPECT_EQ(b.reusedCount, 1);
    EXPECT_EQ(a.reuses, 2) << "OnReuse runs on the first hand-out too";
    EXPECT_TRUE(a.gameObject().activeSelf());
}

// Views cycle through the queue many times, so its storage is compacted along the way.
TEST_F(ReusablePoolTest, FirstInFirstOutHoldsOverManyReturns) {
    // Mirrors the queue the pool should hold. Braced initialisers run from left to right, so the
    // entries stand in build order, and each round moves the front one to the back.
    std::vector<CountingView*> order{&Pop("A"), &Pop("A"), &Pop("A")};
    for (CountingView* view : order) {
        view->Dispose();
    }
    for (int round = 0; round < 20; ++round) {
        CountingView& next = Pop("A");
        ASSERT_EQ(&next, order.front()) << "round " << round;
        order.erase(order.begin());
        order.push_back(&next);
        next.Dispose();
        EXPECT_EQ(ReusablePool::IdleCount("A"), 3u);
    }
    EXPECT_EQ(built["A"], 3);
}

// Holders hear of the disposal while the view is still theirs; it is idle only after them.
TEST_F(ReusablePoolTest, DisposalIsHeardBeforeTheViewIsIdleAgain) {
    CountingView& view = Pop("A");
    // Neither starting value is the expected one, so a handler that never ran would be noticed.
    size_t idleWhenHeard = 99;
    bool activeWhenHeard = false;
    auto subscription = view.OnDispose().Subscribe([&] {
        idleWhenHeard = ReusablePool::IdleCount("A");
        activeWhenHeard = view.gameObject().activeSelf();
    });
    view.Dispose();
    EXPECT_EQ(idleWhenHeard, 0u);
    EXPECT_TRUE(activeWhenHeard);
    EXPECT_EQ(ReusablePool::IdleCount("A"), 1u);
    subscription->Dispose();
}

TEST_F(ReusablePoolTest, OneReturnPerHandOutHoweverOftenDisposed) {
    CountingView& view = Pop("A");
    for (int i = 0; i < 5; ++i) {
        view.Dispose();
        // The view is already back, so this call must change nothing: a second entry in the queue
        // would later give one view to two owners.
        view.Dispose();
        EXPECT_EQ(ReusablePool::IdleCount("A"), 1u);
        EXPECT_EQ(view.OnDispose().Count(), 0u) << "no return handler is left behind";
        EXPECT_EQ(&Pop("A"), &view);
        EXPECT_EQ(view.OnDispose().Count(), 0u) << "a hand-out subscribes nothing to be returned";
    }
}

TEST_F(ReusablePoolTest, HandOutsParentTheViewAndReturnsParkItUnderTheContainer) {
    GameObject& board = GameObject::Create("Board");
    CountingView& view = Pop("A", &board);
    EXPECT_EQ(view.gameObject().parent(), &board);
    view.Dispose();
    // Idle views hang under the pool's own container and no longer under the board, so they don't
    // depend on the board's life.
    ASSERT_NE(view.gameObject().parent(), nullptr);
    EXPECT_EQ(view.gameObject().parent()->name, "AddressablePool");
}

TEST_F(ReusablePoolTest, DestroyedIdleViewIsNeverHandedOutAgain) {
    CountingView& first = Pop("A");
    CountingView& second = Pop("A");
    first.Dispose();
    second.Dispose();
    // Destroys the view at the front of the queue, so the next Pop has to pass over its entry to
    // reach the second.
    GameObject::DestroyImmediate(&first.gameObject());
    CountingView& next = Pop("A");
    EXPECT_EQ(&next, &second);
    EXPECT_EQ(built["A"], 2);
    // The second view is still out and the first is gone, so nothing is idle and a third is built.
    Pop("A");
    EXPECT_EQ(built["A"], 3) << "the destroyed entry was skipped, a fresh one built";
}

TEST_F(ReusablePoolTest, MissingTemplateAndPlainRootAreErrorsNamingTheTemplate) {
    try {
        // No builder is given, so the pool has to find a template under this name.
        ReusablePool::Pop("Prefabs/Game/Nothing/Here", nullptr);
        FAIL() << "expected an error";
    } catch (const Engine::Error& error) {
        EXPECT_EQ(std::string(error.what()), "Prefab not found: Prefabs/Game/Nothing/Here");
    }
    try {
        // This builder does return an object, but one without a reusable view on it, which the
        // pool has to refuse.
        ReusablePool::Pop("Prefabs/Game/Plain", nullptr, [](GameObject* under) -> GameObject& {
            return GameObject::Create("Plain", under);
        });
        FAIL() << "expected an error";
    } catch (const Engine::Error& error) {
        EXPECT_NE(std::string(error.what()).find("Prefabs/Game/Plain"), std::string::npos);
    }
    EXPECT_EQ(GameObject::Find("Plain"), nullptr) << "the rejected instance is not left active";
}

TEST_F(ReusablePoolTest, HandleReadsEmptyOnceTheViewWentBackOrServesAnotherOwner) {
    CountingView& view = Pop("A");
    // The handle belongs to one hand-out, not to the object. The same view comes back active from
    // the next Pop, yet the old handle stays empty, and only one made after that Pop sees it.
    PooledRef<CountingView> holder(view);
    EXPECT_EQ(holder.Get(), &view);
    view.Dispose();
    EXPECT_FALSE(holder) << "idle in the pool";
    Pop("A");
    EXPECT_FALSE(holder) << "handed to someone else";
    PooledRef<CountingView> current(view);
    EXPECT_TRUE(current);
    GameObject::DestroyImmediate(&view.gameObject());
    EXPECT_FALSE(current);
}

// Never finishes by itself, so it stops only when the view ends it. The counter is held by
// reference and has to outlive the sequence.
Engine::Sequence Forever(int& ticks) {
    while (true) {
        co_await Engine::NextFrame();
        ++ticks;
    }
}

TEST_F(ReusablePoolTest, DisposeEndsTweensDelayedCallsAndSequences) {
    CountingView& view = Pop("A");
    // The tween runs on a child, so disposing the view has to reach objects below it as well.
    GameObject& body = GameObject::Create("Body", &view.gameObject());
    int called = 0, ticks = 0;
    view.DelayedCall(0.1f, [&] { ++called; });
    Engine::Tween::Move(body.transform(), glm::vec3(10, 0, 0), 1.0f);
    view.StartSequence(Forever(ticks));
    RunFrames(2);
    const int ticksBefore = ticks;
    EXPECT_GT(ticksBefore, 0);
    view.Dispose();
    // Takes the same view out again, so work that was only paused while it lay inactive would now
    // go on and be caught.
    Pop("A");
    // Long enough for the call due after 0.1 s, and for the tween to cover about half of its 10
    // units, had either survived.
    RunFrames(30);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_LT(body.transform().position().x, 1.0f);
}

// Views made ahead wait idle and awake; each later hand-out takes a different one and builds nothing.
TEST_F(ReusablePoolTest, PrewarmedViewsAreHandedOutOnceEachWithoutBuilding) {
    const auto build = [this](GameObject* under) -> GameObject& {
        ++built["A"];
        GameObject& object = GameObject::Create("A", under);
        object.AddComponent<CountingView>();
        return object;
    };
    ReusablePool::Prewarm("A", 3, build);
    // The number is how many should be waiting, not how many to add: three already satisfy a
    // request for two.
    ReusablePool::Prewarm("A", 2, build);
    EXPECT_EQ(built["A"], 3) << "a smaller request finds enough waiting";
    EXPECT_EQ(ReusablePool::IdleCount("A"), 3u);

    std::vector<CountingView*> out{&Pop("A"), &Pop("A"), &Pop("A")};
    EXPECT_EQ(built["A"], 3);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_TRUE(out[i]->IsHandedOut());
        EXPECT_TRUE(out[i]->gameObject().activeSelf());
        // One call each, made by Pop; building ahead does not count as a hand-out.
        EXPECT_EQ(out[i]->reuses, 1);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(out[i], out[j]) << "one view handed out twice";
        }
    }
    Pop("A");
    EXPECT_EQ(built["A"], 4) << "past the prewarmed ones the pool builds again";

    // The only idle view at this point, so it meets the request for one and is what the next Pop
    // returns.
    out[1]->Dispose();
    ReusablePool::Prewarm("A", 1, build);
    EXPECT_EQ(built["A"], 4) << "a returned view counts as waiting";
    EXPECT_EQ(&Pop("A"), out[1]);
}

// A returned view goes out before those built ahead, and those in the order they were built: the
// battle meets its views in the order it would have met them building each when first needed.
TEST_F(ReusablePoolTest, ReturnedViewsGoOutBeforeThoseBuiltAheadAndThoseInBuildOrder) {
    CountingView& used = Pop("A");
    used.Dispose();
    // Keeps the objects in the order they were built, to compare with the order they are handed
    // out.
    std::vector<GameObject*> ahead;
    ReusablePool::Prewarm("A", 3, [&ahead](GameObject* under) -> GameObject& {
        GameObject& object = GameObject::Create("A", under);
        object.AddComponent<CountingView>();
        ahead.push_back(&object);
        return object;
    });
    ASSERT_EQ(ahead.size(), 2u) << "the returned view was one of the three";
    EXPECT_EQ(&Pop("A"), &used);
    EXPECT_EQ(&Pop("A").gameObject(), ahead[0]);
    EXPECT_EQ(&Pop("A").gameObject(), ahead[1]);
    // Only the first Pop used the counting builder; the one given to Prewarm fills the list
    // instead, so a 1 here means that the later calls built nothing.
    EXPECT_EQ(built["A"], 1);
}

TEST_F(ReusablePoolTest, PrewarmOfAMissingTemplateIsAnErrorNamingItAndLeavesNothing) {
    try {
        ReusablePool::Prewarm("Prefabs/Game/Nothing/Here", 2);
        FAIL() << "expected an error";
    } catch (const Engine::Error& error) {
        EXPECT_EQ(std::string(error.what()), "Prefab not found: Prefabs/Game/Nothing/Here");
    }
    // The failed request leaves no entry behind that a later Pop could pick up.
    EXPECT_EQ(ReusablePool::IdleCount("Prefabs/Game/Nothing/Here"), 0u);
}

}  // namespace
