/*
 * Checks the reactive types: subjects, properties, dictionaries and the ways to end a
 * subscription. Most tests have subscribers append to a list or add to a counter, then compare the
 * result with the exact expected deliveries. Several change the subscriptions, or destroy the
 * subject, while it is firing. The AddTo tests at the end need the application fixture, because
 * they tie subscriptions to scene objects whose destruction is completed by running a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/reactive/ReactiveFixture.h"

using Engine::Disposable;
using Engine::Subject;

namespace {

// Appends rather than prepends: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
std::string Join(std::string head, const std::string& tail, int number) {
    head += tail;
    head += std::to_string(number);
    return head;
}

TEST(SubjectTest, DeliversInSubscriptionOrderOnlyAfterSubscribing) {
    Subject<int, std::string> subject;
    std::vector<std::string> seen;
    // Nobody listens yet, and the value must not be replayed to later subscribers.
    subject.OnNext(0, "before");
    auto a = subject.Subscribe([&](int n, const std::string& s) { seen.push_back(Join("a", s, n)); });
    auto b = subject.Subscribe([&](int n, const std::string& s) { seen.push_back(Join("b", s, n)); });
    subject.OnNext(1, "x");
    a.Dispose();
    // A second Dispose must do nothing. In particular it must not remove b, which the observer
    // count below confirms.
    a.Dispose();
    subject.OnNext(2, "y");
    EXPECT_EQ(seen, (std::vector<std::string>{"ax1", "bx1", "by2"}));
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(SubjectTest, SubscribersMayDisposeThemselvesOthersOrSubscribeWhileItFires) {
    Subject<> subject;
    std::vector<std::string> seen;
    // Declared ahead and empty, because the first callback refers to handles that are assigned
    // after it is created.
    std::optional<Disposable> self, victim, late;
    self = subject.Subscribe([&] {
        seen.push_back("self");
        // The callback goes on using its captures after ending its own subscription, so the
        // subject has to keep the callable alive until it returns.
        self->Dispose();
        victim->Dispose();
        if (!late) {
            late = subject.Subscribe([&] { seen.push_back("late"); });
        }
    });
    victim = subject.Subscribe([&] { seen.push_back("victim"); });
    auto last = subject.Subscribe([&] { seen.push_back("last"); });
    subject.OnNext();
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "last"}))
        << "the disposed one is skipped, the new one waits";
    seen.clear();
    subject.OnNext();
    // Self and victim are gone. The one added during the first round now takes its turn, after the
    // older subscriber.
    EXPECT_EQ(seen, (std::vector<std::string>{"last", "late"}));
    EXPECT_EQ(subject.ObserverCount(), 2u);
}

TEST(SubjectTest, SubscriberMayDestroyTheSubjectWhileItFires) {
    auto subject = std::make_unique<Subject<>>();
    int calls = 0;
    auto first = subject->Subscribe([&] {
        ++calls;
        // OnNext is still running on this subject, and the second subscriber must be called all
        // the same. Delivery therefore has to work on state that outlives the Subject object.
        subject.reset();
    });
    auto second = subject->Subscribe([&] { ++calls; });
    subject->OnNext();
    EXPECT_EQ(calls, 2);
    first.Dispose();  // after its subject is gone
}

TEST(SubjectTest, HandlesEndTheirSubscriptionWhenDestroyedOrReplaced) {
    Subject<int> subject;
    int sum = 0;
    {
        auto scoped = subject.Subscribe([&](int n) { sum += n; });
        subject.OnNext(1);
    }
    subject.OnNext(10);
    Disposable held = subject.Subscribe([&](int n) { sum += n * 100; });
    // Assigning over a live handle ends the subscription it held. The sum is 1 from the scoped one
    // and 1000 from this one. Had the replaced one survived, it would be 1101, and the 10 sent
    // while nobody listened adds nothing.
    held = subject.Subscribe([&](int n) { sum += n * 1000; });
    subject.OnNext(1);
    EXPECT_EQ(sum, 1001);
}

TEST(ReactivePropertyTest, GivesTheCurrentValueThenEachDistinctChange) {
    Engine::ReactiveProperty<int> life(20);
    std::vector<int> seen;
    auto subscription = life.Subscribe([&](int value) { seen.push_back(value); });
    // Equal to the current value, so nothing is published. The 20 seen first comes from
    // subscribing.
    life.SetValue(20);
    life.SetValue(19);
    life.SetValue(19);
    life.SetValue(20);
    EXPECT_EQ(seen, (std::vector<int>{20, 19, 20}));
    EXPECT_EQ(life.Value(), 20);
}

TEST(ReactivePropertyTest, AChangeMadeInsideTheFirstDeliveryIsNotLost) {
    Engine::ReactiveProperty<int> value(1);
    std::vector<int> seen;
    auto subscription = value.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            // Runs while Subscribe is still delivering the first value and has not yet returned
            // its handle. The new subscriber must nevertheless hear the 2.
            value.SetValue(2);
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReactiveDictionaryTest, PublishesAddReplaceRemoveAndKeepsInsertionOrder) {
    Engine::ReactiveDictionary<std::string, int> table;
    std::vector<std::string> events;
    auto added =
        table.ObserveAdd().Subscribe([&](const std::string& k, int v) { events.push_back(Join("+", k, v)); });
    auto removed = table.ObserveRemove().Subscribe(
        [&](const std::string& k, int v) { events.push_back(Join("-", k, v)); });
    auto replaced = table.ObserveReplace().Subscribe([&](const std::string& k, int old, int now) {
        // The inner Join gives "=slow1" and the outer one appends the new value, which makes
        // "=slow1>3".
        events.push_back(Join(Join("=", k, old) + ">", "", now));
    });
    table.Set("slow", 1);
    table.Set("burn", 2);
    table.Set("slow", 3);
    // Removing an absent key returns false and must publish nothing.
    EXPECT_FALSE(table.Remove("stun"));
    *table.Find("burn") = 5;  // in place: silent
    std::vector<std::string> order;
    for (const auto& [key, value] : table) {
        order.push_back(Join(key, "", value));
    }
    // Replacing the value of slow keeps its place at the front.
    EXPECT_EQ(order, (std::vector<std::string>{"slow3", "burn5"}));
    EXPECT_TRUE(table.Remove("slow"));
    table.Set("stun", 7);
    // Clearing publishes a removal for each remaining entry in insertion order. It reports the
    // value held at that moment, so burn appears with the 5 written in place.
    table.Clear();
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"+slow1", "+burn2", "=slow1>3", "-slow3", "+stun7", "-burn5",
                                                "-stun7"}));
}

TEST(CompositeDisposableTest, DisposesMembersOnceAndLaterAdditionsAtOnce) {
    Subject<> subject;
    int calls = 0;
    Engine::CompositeDisposable group;
    subject.Subscribe([&] { ++calls; }).AddTo(group);
    subject.Subscribe([&] { ++calls; }).AddTo(group);
    subject.OnNext();
    group.Dispose();
    group.Dispose();
    // The group is already disposed, so this subscription must end as it is added. The count stays
    // at the 2 from the first round.
    subject.Subscribe([&] { ++calls; }).AddTo(group);
    subject.OnNext();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

class AddToTest : public ReactiveFixture {};

TEST_F(AddToTest, SubscriptionEndsWhenItsObjectIsDestroyed) {
    Subject<int> subject;
    int calls = 0;
    auto& view = Engine::GameObject::Create("View");
    // A child of the view, so destroying the view must also end the subscription tied to the
    // child's transform. Each OnNext before that adds 2 calls.
    auto& child = Engine::GameObject::Create("Child", &view);
    subject.Subscribe([&](int) { ++calls; }).AddTo(view);
    subject.Subscribe([&](int) { ++calls; }).AddTo(child.transform());
    subject.OnNext(1);
    Engine::GameObject::Destroy(&view);
    subject.OnNext(2);
    EXPECT_EQ(calls, 4) << "alive until the end of the frame";
    RunFrames(1);
    subject.OnNext(3);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST_F(AddToTest, ObjectThatNeverWokeStillEndsItsSubscriptions) {
    Subject<> subject;
    auto& parent = Engine::GameObject::Create("Hidden");
    // The parent is inactive before the child is created, so the child never becomes active. Its
    // cleanup must not depend on having been woken.
    parent.SetActive(false);
    auto& object = Engine::GameObject::Create("Inner", &parent);
    subject.Subscribe([] {}).AddTo(object);
    Engine::GameObject::Destroy(&parent);
    RunFrames(1);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

}  // namespace
