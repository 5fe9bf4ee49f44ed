#pragma once

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// The looping music tracks, written out note by note.
class Composition {
public:
    // Calm mallets for placing units between waves.
    static Signal Interval();
    // Bouncy A-minor battle tune with a xylophone lead.
    static Signal Main1();
    // A D-major oom-pah battle tune with plucked off-beats and a marimba lead.
    static Signal Main2();
};

}  // namespace SoundGen
