#include <gtest/gtest.h>

#include "game/enemies/EnemyTrail.h"

namespace {

using Project::EnemyTrail;

glm::vec3 Point(size_t i) {
    return {static_cast<float>(i), 0.0f, 0.0f};
}

TEST(EnemyTrailTest, KeepsCountingPastItsRingAndLandsOnTheNewestPoints) {
    EnemyTrail trail;
    const size_t walked = EnemyTrail::capacity * 3 + 5;
    for (size_t i = 0; i < walked; ++i) {
        trail.Push(Point(i));
    }
    ASSERT_EQ(trail.size(), walked);
    EXPECT_EQ(trail[walked - 1], Point(walked - 1));
    EXPECT_EQ(trail[walked - 3], Point(walked - 3));

    // A knock-back cuts the tail; walking on writes over what was cut, never over what stays.
    trail.Truncate(walked - 3);
    trail.Push(Point(1000));
    EXPECT_EQ(trail.size(), walked - 2);
    EXPECT_EQ(trail[walked - 3], Point(1000));
    EXPECT_EQ(trail[walked - 4], Point(walked - 4));

    // Points older than the ring read as the oldest it still holds.
    const size_t oldest = walked - EnemyTrail::capacity;
    EXPECT_EQ(trail[0], Point(oldest));
    trail.Truncate(10);
    EXPECT_EQ(trail.size(), 10u);
    EXPECT_EQ(trail[5], Point(oldest));

    trail.Clear();
    EXPECT_TRUE(trail.empty());
    trail.Push(Point(7));
    EXPECT_EQ(trail[0], Point(7));
}

}  // namespace
