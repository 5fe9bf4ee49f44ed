/*
 * Checks the sound table in the real assets: each entry must lead to a WAV file with at least one
 * frame, and the keys listed below must exist with the right looping. Nothing is played.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundLocalAssets.h"
#include "engine/audio/WavFile.h"
#include "engine/resources/Resources.h"

namespace {

using Engine::SoundLocalAssets;

TEST(SoundAssetsTest, EveryKeyResolvesToAReadableClip) {
    auto table = SoundLocalAssets::Load();
    ASSERT_TRUE(table);
    // Without these two checks an empty table would pass, as the loops would have nothing to test.
    ASSERT_FALSE(table->MusicLocalFiles().empty());
    ASSERT_FALSE(table->SoundLocalFiles().empty());
    for (const auto* list : {&table->MusicLocalFiles(), &table->SoundLocalFiles()}) {
        for (const auto& file : *list) {
            auto path = Engine::Resources::FileOf(file.audioClip, ".wav");
            ASSERT_TRUE(path) << file.audioName;
            auto info = Engine::WavFile::ReadInfo(*path);
            ASSERT_TRUE(info) << file.audioName << ": " << path->string();
            EXPECT_GT(info->frameCount, 0u) << file.audioName;
        }
    }
}

TEST(SoundAssetsTest, TheGameKeysAreAllThereAndMusicLoops) {
    auto table = SoundLocalAssets::Load();
    ASSERT_TRUE(table);
    for (const char* key : {"Interval", "Main1", "Main2"}) {
        // Music and sounds are looked up in separate lists, so a key placed in the wrong one
        // counts as absent here.
        const auto* music = table->FindMusic(key);
        ASSERT_TRUE(music) << key;
        EXPECT_TRUE(music->isLooping) << key;
    }
    for (const char* key :
         {"LoseLife", "Coin", "Fanfare", "FailGame", "Select", "KnifeSwing", "ClothSwish", "MusicStop",
          "KetchupHit", "Tolerance_Normal", "Tolerance_Sharp", "Tolerance_Blunt", "Tolerance_Liquid",
          "Hit_Warrior", "Hit_Hammer", "Hit_Dancer"}) {
        const auto* sound = table->FindSound(key);
        ASSERT_TRUE(sound) << key;
        EXPECT_FALSE(sound->isLooping) << key;
    }
}

}  // namespace
