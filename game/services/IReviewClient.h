#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Project {

// The store's in-app review flow.
class IReviewClient {
public:
    // What the store hands back for launching the prompt.
    struct ReviewInfo {
        std::string token;
    };
    // Either review information or the error text.
    using RequestCallback = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;

    virtual ~IReviewClient() = default;

    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

}  // namespace Project
