/*
 * These tests cover the building blocks that screens and game objects share: subjects, models,
 * views, presenters, singletons, pausing and a few helpers. Disposal is the main thread: disposing
 * a model or view fires its OnDispose once, and a presenter passes the disposal of one member on
 * to its whole group. Object destruction and pausing take effect during a frame, so those tests
 * run one before they look at the result. Singleton and physics state is static, and the tests
 * that touch it reset it themselves.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/framework/AbstractModel.h"
#include "game/framework/AbstractPresenter.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ComponentExtensions.h"
#include "game/framework/EnumerableExtensions.h"
#include "game/framework/Pausable.h"
#include "game/framework/Singleton.h"
#include "tests/support/HeadlessTest.h"

namespace {

using namespace Orvane::Core;
using Engine::GameObject;

class CountingModel : public AbstractModel {};

class TestView : public AbstractView {};

// Counts how often it is switched on and off, so a test can see changes that cancel out as well as
// the final state.
class Ticker : public Engine::Component {
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class Manager : public Singleton<Manager> {};

TEST(SimpleSubjectTest, FiresNewestFirstAndSurvivesSelfDisposal) {
    SimpleSubject subject;
    std::vector<char> calls;
    subject.Subscribe([&] { calls.push_back('A'); });
    // The handle is declared before Subscribe because the callback uses it. It is filled by the
    // time OnNext runs.
    std::shared_ptr<SimpleSubjectSubscription> b;
    b = subject.Subscribe([&] {
        calls.push_back('B');
        b->Dispose();
    });
    subject.Subscribe([&] { calls.push_back('C'); });
    subject.OnNext();
    // B removes itself in the middle of the round, yet A, which comes after it, is still called.
    EXPECT_EQ(calls, (std::vector<char>{'C', 'B', 'A'}));
    calls.clear();
    b->Dispose();  // a second dispose removes nothing more
    subject.OnNext();
    EXPECT_EQ(calls, (std::vector<char>{'C', 'A'}));
}

TEST(AbstractModelTest, DisposesOnceInInsertionOrder) {
    CountingModel model;
    int fired = 0;
    model.OnDispose().Subscribe([&] { ++fired; });
    std::vector<int> order;
    // Notes its id when disposed, which makes the order of disposal visible.
    struct Owned : IDisposable {
        std::vector<int>& log;
        int id;
        Owned(std::vector<int>& l, int i) : log(l), id(i) {}
        void Dispose() override { log.push_back(id); }
    };
    model.disposables.push_back(std::make_shared<Owned>(order, 1));
    model.disposables.push_back(std::make_shared<Owned>(order, 2));
    model.Dispose();
    // The second call must not fire OnDispose or dispose the owned objects again, which would turn
    // the log into 1, 2, 1, 2.
    model.Dispose();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

class ModelViewTest : public HeadlessTest {};

TEST_F(ModelViewTest, ViewDisposalDestroysItsObjectAndFiresOnce) {
    auto& view = GameObject::Create("View").AddComponent<TestView>();
    Engine::Ref<GameObject> object(view.gameObject());
    int fired = 0;
    view.OnDispose().Subscribe([&] { ++fired; });
    // Destroy only marks the object. It lives until the frame below, so the view can still be used
    // for the two Dispose calls.
    GameObject::Destroy(&view.gameObject());
    view.Dispose();  // its object is already on its way out: OnDispose still fires
    view.Dispose();
    EXPECT_EQ(fired, 1);
    RunFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(ModelViewTest, DisposingOneViewTearsDownThePresenterGroup) {
    auto model = std::make_shared<CountingModel>();
    auto& first = GameObject::Create("First").AddComponent<TestView>();
    auto& second = GameObject::Create("Second").AddComponent<TestView>();
    auto& plain = GameObject::Create("Plain").AddComponent<Ticker>();
    // The reference is taken while the object lives and turns false once it is destroyed, where a
    // plain pointer would be left dangling.
    Engine::Ref<GameObject> plainObject(plain.gameObject());
    AbstractPresenter presenter(model, &first, &second, &plain);
    // The second view is disposed, not the first or the model, to show that any member can bring
    // down the group.
    second.Dispose();
    EXPECT_TRUE(model->disposed());
    EXPECT_TRUE(first.disposed());
    RunFrames(1);
    EXPECT_FALSE(plainObject) << "an entry without a view has its object destroyed";
}

TEST(EnumerableExtensionsTest, ShuffleNeverLeavesAnElementInPlace) {
    // The result is random, so it is tried many times. An ordinary shuffle of six leaves nothing
    // in place in 265 of 720 orders, about 37 percent, and could not pass 50 rounds by luck.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> pair{1, 2};
        EnumerableExtensions::Shuffle(pair);
        // Two elements have just one order in which both move, so the result is known exactly.
        EXPECT_EQ(pair, (std::vector<int>{2, 1}));
        std::vector<int> many{0, 1, 2, 3, 4, 5};
        EnumerableExtensions::Shuffle(many);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NE(many[i], i);
        }
    }
    // A single element has nowhere to go. The shuffle must leave it and return rather than keep
    // looking for another place.
    std::vector<int> one{7};
    EnumerableExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // An empty list of pointers gives null, so callers have to check the result.
    EXPECT_EQ(EnumerableExtensions::RandomPick(std::vector<GameObject*>{}), nullptr);
    Engine::SeededRandom random(3);
    EXPECT_EQ(EnumerableExtensions::RandomPick(std::vector<int>{9}, random), 9);
}

TEST_F(ModelViewTest, SingletonIsUniqueAndGoneAfterQuit) {
    // The instance is static and may be left from an earlier test, so it is reset before and
    // after.
    Manager::ResetForTests();
    Manager* instance = Manager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(Manager::Instance(), instance);
    EXPECT_EQ(instance->gameObject().name, "Manager (Singleton)");
    EXPECT_TRUE(instance->gameObject().survivesSceneLoad());

    std::vector<std::string> warnings;
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { warnings.emplace_back(m); });
    Engine::Application::Quit();
    // After Quit the singleton returns null and warns. Creating a new instance here would leave an
    // object behind while the application shuts down.
    EXPECT_EQ(Manager::Instance(), nullptr);
    Engine::Log::SetSink(previous);
    EXPECT_THAT(warnings,
                ::testing::Contains("[Singleton] Instance 'Manager' already destroyed. Returning null."));
    Manager::ResetForTests();
}

TEST_F(ModelViewTest, PausableActsOnChangesOncePerFrame) {
    auto& root = GameObject::Create("Root");
    auto& pausable = root.AddComponent<Pausable>();
    auto& ticker = GameObject::Create("Child", &root).AddComponent<Ticker>();
    auto& particles = GameObject::Create("Sparks", &root).AddComponent<Engine::ParticleSystem>();
    // Both changes happen before a frame runs. Pausable compares its flag once per frame and finds
    // it unchanged.
    pausable.pausing = true;
    pausable.pausing = false;
    RunFrames(1);
    EXPECT_EQ(ticker.disables, 0) << "a flip and back within one frame does nothing";
    pausable.pausing = true;
    RunFrames(1);
    EXPECT_FALSE(ticker.enabled());
    EXPECT_TRUE(particles.isPaused());
    EXPECT_TRUE(particles.enabled()) << "particle systems pause rather than switch off";
    pausable.pausing = false;
    RunFrames(1);
    EXPECT_TRUE(ticker.enabled());
    EXPECT_TRUE(particles.isPlaying());
    // One enable comes from adding the component and one from the end of the pause. The flip
    // within a frame adds none.
    EXPECT_EQ(ticker.enables, 2);
}

TEST_F(ModelViewTest, PausableSleepsBodiesAndRestoresTheirVelocity) {
    // Bodies from earlier tests would otherwise still be simulated, since the physics system is
    // global.
    Engine::PhysicsSystem::Reset();
    Engine::PhysicsSystem::Install(*app);
    auto& root = GameObject::Create("Root");
    auto& pausable = root.AddComponent<Pausable>();
    auto& part = GameObject::Create("Part", &root);
    part.AddComponent<Engine::SphereCollider>();
    auto& body = part.AddComponent<Engine::Rigidbody>();
    // Without gravity the velocity stays at 2 along x, so any difference after the pause comes
    // from the pause.
    body.SetUseGravity(false);
    body.SetVelocity({2, 0, 0});
    pausable.pausing = true;
    RunFrames(1);
    EXPECT_TRUE(body.IsSleeping());
    // Read after the frame that applied the pause, as the body may still have moved before it.
    const float pausedAt = part.transform().position().x;
    RunFrames(10);
    EXPECT_FLOAT_EQ(part.transform().position().x, pausedAt);
    pausable.pausing = false;
    RunFrames(1);
    // Sleeping alone would leave the body at rest, so the velocity from before the pause has to be
    // given back on waking.
    EXPECT_NEAR(body.velocity().x, 2, 1e-4);
    Engine::PhysicsSystem::Reset();
}

TEST_F(ModelViewTest, FindMaterialsGivesSharedOrOwnCopies) {
    auto& root = GameObject::Create("Root");
    auto shared = std::make_shared<Engine::Material>("Standard", Engine::Color::red());
    GameObject::Create("A", &root).AddComponent<Engine::MeshRenderer>(shared);
    GameObject::Create("B", &root).AddComponent<Engine::MeshRenderer>(shared);
    auto& self = root.transform();
    auto sharedList = ComponentExtensions::FindMaterials(self, true, true);
    // The list has one entry for each renderer, so a material used twice appears twice.
    ASSERT_EQ(sharedList.size(), 2u);
    EXPECT_EQ(sharedList[0], shared);
    EXPECT_EQ(sharedList[1], shared);
    auto own = ComponentExtensions::FindMaterials(self, true, false);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    // Copies are made per renderer, so the two objects don't share one with each other either.
    EXPECT_NE(own[0], own[1]);
    own[0]->color = Engine::Color::blue();
    EXPECT_EQ(shared->color, Engine::Color::red()) << "a per-object copy leaves the shared material alone";
}

}  // namespace
