/*
 * Declares the one-shot recipes as static functions without parameters, so soundgen's catalogue
 * can store each one directly as its render callback. Every call builds a new signal and returns
 * it by value, with its level left for the caller to set.
 */
#pragma once

#include "tools/soundgen/Signal.h"

namespace SoundGen {

// The one-shot clips: short, soft-edged, food-and-toy flavoured.
class SoundEffects {
public:
    static Signal Coin();
    static Signal LoseLife();
    static Signal Fanfare();
    static Signal FailGame();
    static Signal Select();
    static Signal KnifeSwing();
    static Signal ClothSwish();
    static Signal MusicStop();
    static Signal KetchupHit();
    static Signal ToleranceSharp();
    static Signal ToleranceNormal();
    static Signal ToleranceBlunt();
    static Signal ToleranceLiquid();
    static Signal HitWarrior();
    static Signal HitHammer();
    static Signal HitDancer();
    static Signal ButtonClick();
    static Signal ButtonBack();
    static Signal BulletShot();
    static Signal BulletHit();
    static Signal EnemyDeath();
    static Signal EnemyDespawn();
};

}  // namespace SoundGen
