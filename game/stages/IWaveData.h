#pragma once

#include <memory>
#include <vector>

namespace Project {

// An entry of a wave list: a group of enemies or the separator between two waves.
class IWaveData {
public:
    virtual ~IWaveData() = default;
};

using WaveList = std::vector<std::shared_ptr<const IWaveData>>;

}  // namespace Project
