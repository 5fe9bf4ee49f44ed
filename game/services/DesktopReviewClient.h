#pragma once

#include "game/services/IReviewClient.h"

namespace Project {

// There is no store on the desktop: every request completes at once as not available.
class DesktopReviewClient : public IReviewClient {
public:
    void RequestReviewFlow(RequestCallback done) override { done(std::nullopt, "not available"); }
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()> done) override { done(); }
};

}  // namespace Project
