/*
 * Checks that a notice goes to stderr, with a prefix, while nobody is subscribed, and to the
 * subscriber alone once there is one. The fallback is tested first, before a subscription exists.
 */
#include "engine/reactive/PlayerNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PlayerNoticeTest, GoesToTheListenersOrElseToStderr) {
    testing::internal::CaptureStderr();
    Engine::PlayerNotice::Show("The game could not be saved.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zenkel: The game could not be saved.\n");

    std::vector<std::string> shown;
    auto popup =
        Engine::PlayerNotice::Shown().Subscribe([&](const std::string& text) { shown.push_back(text); });
    testing::internal::CaptureStderr();
    Engine::PlayerNotice::Show("Kept aside.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(shown, std::vector<std::string>{"Kept aside."});
    // Ends the subscription, so a later notice cannot reach a lambda that refers to this test's
    // locals.
    popup.Dispose();
}
