/*
 * Holds the current analytics service in a function-local static. Service creates the local sink
 * on first use, and again after SetService has stored null.
 */
#include "game/services/Analytics.h"

#include "game/services/LocalAnalyticsSink.h"

namespace Project {
namespace {

std::shared_ptr<IAnalyticsService>& Current() {
    static std::shared_ptr<IAnalyticsService> service;
    return service;
}

}  // namespace

IAnalyticsService& Analytics::Service() {
    if (!Current()) {
        Current() = std::make_shared<LocalAnalyticsSink>();
    }
    return *Current();
}

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) {
    Current() = std::move(service);
}

}  // namespace Project
