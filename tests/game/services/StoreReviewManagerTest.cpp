/*
 * Checks the store review manager against a scripted client. A review takes two steps, requesting
 * a flow and then launching it, and the test decides how the first one ends. The client factory is
 * replaced in SetUp, before the manager is asked for a review.
 */
#include "game/services/StoreReviewManager.h"

#include "engine/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

using namespace Project;

namespace {

// Completes each step only when the test says so, like the store does later.
class ScriptedReviewClient : public IReviewClient {
public:
    // Only keeps the callback; nothing further happens until the test calls it with a result.
    void RequestReviewFlow(RequestCallback done) override { request = std::move(done); }
    // Records the token and finishes at once, so only the request step waits for the test.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override {
        launched.push_back(info.token);
        done();
    }
    RequestCallback request;
    std::vector<std::string> launched;
};

}  // namespace

class StoreReviewManagerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Hands out the same client on each call, so the test can inspect it. The lambda captures
        // the fixture, so TearDown removes it.
        StoreReviewManager::SetClientFactory([this] { return client; });
    }
    void TearDown() override {
        StoreReviewManager::SetClientFactory(nullptr);
        HeadlessTest::TearDown();
    }
    std::shared_ptr<ScriptedReviewClient> client = std::make_shared<ScriptedReviewClient>();
};

TEST_F(StoreReviewManagerTest, InstanceIsCreatedOnceOnItsOwnObject) {
    StoreReviewManager* first = StoreReviewManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "StoreReviewManager");
    EXPECT_EQ(StoreReviewManager::Instance(), first);
}

TEST_F(StoreReviewManagerTest, LaunchesTheFlowOnlyWhenTheRequestSucceeds) {
    StoreReviewManager* manager = StoreReviewManager::Instance();
    manager->RequestReview();
    ASSERT_TRUE(client->request);
    // An empty result with an error text stands for a failed request, after which nothing may be
    // launched.
    client->request(std::nullopt, "quota exceeded");
    EXPECT_TRUE(client->launched.empty());

    // The earlier failure must not block a new attempt.
    manager->RequestReview();
    client->request(IReviewClient::ReviewInfo{"flow-1"}, "");
    EXPECT_EQ(client->launched, std::vector<std::string>{"flow-1"});
}

TEST_F(StoreReviewManagerTest, DesktopClientEndsWithoutAPrompt) {
    StoreReviewManager::SetClientFactory(nullptr);
    EXPECT_NO_THROW(StoreReviewManager::Instance()->RequestReview());
}
