#pragma once

#include "engine/tween/Tween.h"
#include "game/GameComponents.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"

// What every story test starts and ends with: the game's templates registered, no screen left from
// an earlier test, and progress fresh in memory (never the player's files).
struct FreshGame {
    static void Begin() {
        Project::RegisterGameComponents();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::Transitioner::ResetForTests();
        ForgetProgress();
    }
    static void ForgetProgress() {
        Project::DataManager<Project::LocalData>::Clear();
        Project::DataManager<Project::LocalData>::SetIsRealMode(false);
        Project::DataManager<Project::DebugData>::Clear();
        Project::DataManager<Project::DebugData>::SetIsRealMode(false);
    }
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};
