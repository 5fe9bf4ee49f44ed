/*
 * Runs a one-second sequence through the shared host, then disables that host and checks that
 * asking for the instance again still yields one.
 */
#include "engine/scene/GameObject.h"
#include "engine/sequence/Wait.h"
#include "game/framework/SequenceHost.h"
#include "tests/engine/reactive/ReactiveFixture.h"

namespace {

using Orvane::Core::SequenceHost;

// Holds only a reference, so the flag has to outlive the sequence.
Engine::Sequence RaiseAfterOneSecond(bool& flag) {
    co_await Engine::WaitForSeconds(1.0f);
    flag = true;
}

class SequenceHostTest : public ReactiveFixture {};

TEST_F(SequenceHostTest, RunsSequencesAndIsRemadeAfterBeingDisabled) {
    bool done = false;
    auto handle = SequenceHost::StartStaticSequence(RaiseAfterOneSecond(done));
    // 60 frames make up the second.
    RunFrames(61);
    EXPECT_TRUE(done);

    Engine::Ref<SequenceHost> first(SequenceHost::instance());
    first->SetEnabled(false);
    RunFrames(1);
    EXPECT_FALSE(first) << "a disabled host destroys its object";
    EXPECT_NE(&SequenceHost::instance(), nullptr);
}

}  // namespace
