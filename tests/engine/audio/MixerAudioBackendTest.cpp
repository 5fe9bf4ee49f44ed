/*
 * Runs the real mixer on SDL's silent driver and checks clip loading, clip length and how voice
 * ids behave once their channel has been taken over. It skips itself when no mixer can be opened.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/WavFile.h"
#include "engine/resources/Resources.h"

namespace {

TEST(MixerAudioBackendTest, LengthsMatchTheFilesAndStaleVoicesLeaveNewOnesAlone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // SDL's silent driver: no device needed
    std::string error;
    auto mixer = Engine::MixerAudioBackend::Open(error);
    if (!mixer) {
        GTEST_SKIP() << "no audio driver: " << error;
    }
    const auto file = *Engine::Resources::FileOf("Sounds/Music_Interval", ".wav");
    auto clip = mixer->LoadClip(file);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(mixer->ClipLength(*clip), Engine::WavFile::ReadInfo(file)->LengthSeconds(), 1e-3);
    // A file that exists but holds no audio must be refused.
    EXPECT_FALSE(mixer->LoadClip(Engine::Resources::Root() / "Sounds/SoundLocalAssets.json"));

    // Music shares a few channels: stopping an old voice must not silence the track that took over.
    const int first = mixer->Play(*clip, true, true, 0.5f, 0);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(mixer->IsPlaying(first));
    mixer->Stop(first, 0);
    EXPECT_FALSE(mixer->IsPlaying(first));
    int later = 0;
    // Plays one track more than there are music channels, so at least one channel must be used
    // twice. The first id has to stay dead throughout.
    for (int i = 0; i < Engine::MixerAudioBackend::musicChannels + 1; ++i) {
        later = mixer->Play(*clip, true, true, 0.5f, 0);
    }
    mixer->Stop(first, 0);
    EXPECT_TRUE(mixer->IsPlaying(later));
    EXPECT_FALSE(mixer->IsPlaying(12345));
}

}  // namespace
