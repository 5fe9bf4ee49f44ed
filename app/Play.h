#pragma once

#include "app/CommandLine.h"

namespace App {

// Plays the game as the command line asks (window or headless, script, report) and returns the
// exit status: 0, 1 when the run failed (a screenshot or the report not written), 2 for a bad
// script, which stops the game before its first frame.
int Play(Options options);

}  // namespace App
