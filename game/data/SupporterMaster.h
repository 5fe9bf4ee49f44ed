#pragma once

#include <vector>

#include "game/data/ITowerMaster.h"
#include "game/data/SuppporterInfo.h"

namespace Project {

// The master record of a coin-earning supporter.
class SupporterMaster : public ITowerMaster {
public:
    SupporterMaster() = default;
    explicit SupporterMaster(const SuppporterInfo& info);

    int earnings = 0;

    // Supporters are not sold for coins.
    int ValueWith(const std::vector<int>&) const override { return 0; }
};

}  // namespace Project
