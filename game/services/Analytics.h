#pragma once

#include <memory>

#include "game/services/IAnalyticsService.h"

namespace Project {

// Where the analytics managers send their events: the local sink unless another service is set.
class Analytics {
public:
    static IAnalyticsService& Service();
    // Null restores the local sink.
    static void SetService(std::shared_ptr<IAnalyticsService> service);
};

}  // namespace Project
