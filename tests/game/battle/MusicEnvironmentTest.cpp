/*
 * Checks two parts of a battle's surroundings: the ambient light set by the terrain theme, and the
 * music playlist. The light is a global render setting compared between two battles. The playlist
 * is advanced by running frames, with the global time scale and the SoundManager's pause changed
 * on the way.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundManager.h"
#include "engine/render/RenderSettings.h"
#include "game/battle/MusicRandomizer.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

TEST_F(BattleTest, EachThemeSetsItsOwnAmbientLight) {
    auto ice = Context({Group(EnemyKind::Zenkel, 1)});
    ice->terrainTheme = TerrainTheme::Ice;
    Start(ice);
    const Engine::Color iceLight = Engine::RenderSettings::ambientLight;
    auto jungle = Context({Group(EnemyKind::Zenkel, 1)});
    jungle->terrainTheme = TerrainTheme::Jungle;
    // The jungle battle replaces the running ice battle, so the old view is disposed of before the
    // new start.
    GameView::Instance()->Dispose();
    Start(jungle);
    RunFrames(1);
    EXPECT_NE(Engine::RenderSettings::ambientLight, iceLight);
}

TEST_F(BattleTest, PlaylistWithNothingToPlaySaysSoAndSchedulesNothing) {
    MusicRandomizer music;
    music.PlayMusic();
    EXPECT_FALSE(music.Playing());
    music.SetMusics({"NoSuchTrack"});
    music.PlayMusic();
    EXPECT_FALSE(music.Playing());
    // One message comes from the empty playlist and one from the track name that cannot be found.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "No such a music"), 2);
    RunFrames(30);
    EXPECT_FALSE(music.Playing());
}

// A 30 s track at double speed, paused for 10 s on the way, plays 40 s of real time before the next.
TEST_F(BattleTest, PlaylistTrackIsNotCutShortByFastPlayOrPause) {
    MusicRandomizer music;
    music.SetMusics({"Main1"});
    music.PlayMusic();
    ASSERT_TRUE(music.Playing());
    const int first = *music.Playing();
    Engine::Time::timeScale = 2.0f;
    RunFrames(60 * 20);
    Engine::SoundManager::Instance().PauseAll();
    RunFrames(60 * 10);
    Engine::SoundManager::Instance().ResumeAll();
    RunFrames(60 * 9);
    // 20 + 10 + 9 s make 39 s of real time, one short of the end. Counting scaled time would have
    // ended the track after 15 s, and counting the pause after 30 s. The next 2 s pass the 40 s
    // mark.
    EXPECT_EQ(music.Playing(), first);
    RunFrames(60 * 2);
    ASSERT_TRUE(music.Playing());
    EXPECT_NE(*music.Playing(), first) << "the next track started after the first ended";
    music.Dispose();
}

}  // namespace
