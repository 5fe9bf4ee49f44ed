#pragma once

#include "game/stages/IWaveData.h"

namespace Project {

// Separates two waves of a wave list.
class IntervalData : public IWaveData {};

}  // namespace Project
