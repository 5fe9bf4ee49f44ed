/*
 * Drives the sound manager over a backend that plays nothing but records its voices, so tests can
 * see what a real device would have been told. Each test asks the manager for audio by key, moves
 * time on by running frames, then compares two views: the manager's own record, found by id, and
 * the backend's voice, found by number in the order voices were started. Log output is collected
 * so that reports can be counted. The last test needs none of this and only feeds broken tables to
 * the parser.
 */
#include "engine/audio/SoundManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::AudioChannel;
using Engine::NullAudioBackend;
using Engine::SoundLocalAssets;
using Engine::SoundManager;

// A table over two generated clips: "Short" lasts 0.5 s, "Long" 2 s.
class SoundManagerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        oldRoot = Engine::Resources::Root();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = std::filesystem::temp_directory_path() / ("zenkel_audio_" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "Sounds");
        // 4000 mono samples at 8000 per second last 0.5 s. The long clip's 32000 samples are
        // shared by two channels, so 16000 frames last 2 s.
        Engine::WavFile::Write(root / "Sounds/Short.wav", std::vector<std::int16_t>(4000), 8000, 1);
        Engine::WavFile::Write(root / "Sounds/Long.wav", std::vector<std::int16_t>(32000), 8000, 2);
        Engine::Resources::SetRoot(root);
        wasLogging = Engine::Log::IsEnabled();
        Engine::Log::SetEnabled(true);  // release builds start with the log off
        // The sink writes into this fixture, so TearDown must put the old one back before the
        // fixture is destroyed.
        oldSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view text) { log.emplace_back(text); });

        auto device = std::make_unique<NullAudioBackend>();
        // The plain pointer is taken before ownership moves to the manager; afterwards it is good
        // only as long as the manager lives.
        backend = device.get();
        manager = std::make_unique<SoundManager>(std::move(device));
        // Music entries loop here and sounds mostly do not. "Broken" is a valid entry whose clip
        // has no file, which separates an unreadable clip from an unknown key.
        manager->SetLocalAssets(std::make_shared<const SoundLocalAssets>(SoundLocalAssets::FromJson(R"({
          "musicLocalFiles": [
            {"audioName": "Calm", "audioClip": "Sounds/Long", "volume": 0.8, "isLooping": true},
            {"audioName": "Battle", "audioClip": "Sounds/Long", "volume": 0.5, "isLooping": true},
            {"audioName": "Broken", "audioClip": "Sounds/Missing"}
          ],
          "soundLocalFiles": [
            {"audioName": "Pop", "audioClip": "Sounds/Short", "volume": 0.5},
            {"audioName": "Click", "audioClip": "Sounds/Short", "volume": 0.4, "channel": "Interface"},
            {"audioName": "Hum", "audioClip": "Sounds/Long", "isLooping": true}
          ]})"_json)));
    }

    // The manager goes first, while the log sink and the clip folder are still in place. The
    // folder is deleted only after the asset root has left it.
    void TearDown() override {
        manager.reset();
        Engine::Log::SetSink(oldSink);
        Engine::Log::SetEnabled(wasLogging);
        Engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
        HeadlessTest::TearDown();
    }

    // Counts the log lines that contain the word; a line that holds it twice still counts once.
    int Mentions(const std::string& word) const {
        int count = 0;
        for (const auto& line : log) {
            count += line.find(word) != std::string::npos;
        }
        return count;
    }

    std::filesystem::path root;
    std::filesystem::path oldRoot;
    Engine::Log::Sink oldSink;
    bool wasLogging = true;
    std::vector<std::string> log;
    // Owned by `manager`; it dangles once that is reset.
    NullAudioBackend* backend = nullptr;
    std::unique_ptr<SoundManager> manager;
};

TEST_F(SoundManagerTest, KeysPlayTheirTableEntryAndListsDoNotMix) {
    const int pop = manager->PlayLocalSound("Pop");
    const int calm = manager->PlayLocalMusic("Calm", false);
    ASSERT_GT(pop, 0);
    ASSERT_GT(calm, 0);
    EXPECT_NE(pop, calm);

    auto sound = manager->GetAudio(pop);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->key, "Pop");
    EXPECT_EQ(sound->channel, AudioChannel::Sound);
    EXPECT_DOUBLE_EQ(sound->length, 0.5);
    EXPECT_FLOAT_EQ(sound->volume, 0.5f);
    EXPECT_FALSE(sound->isLooping);

    auto music = manager->GetAudio(calm);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->channel, AudioChannel::Music);
    EXPECT_DOUBLE_EQ(music->length, 2.0);
    EXPECT_TRUE(music->isLooping);
    EXPECT_EQ(manager->GetAudio(manager->PlayLocalSound("Click"))->channel, AudioChannel::Interface);

    // A music key is no sound key and the other way round.
    EXPECT_EQ(manager->PlayLocalSound("Calm"), 0);
    EXPECT_EQ(manager->PlayLocalMusic("Pop", false), 0);
    // Pop, Calm and Click each got a voice; the two refused requests, which returned 0, must not
    // have started any.
    EXPECT_EQ(backend->VoiceCount(), 3u);
}

TEST_F(SoundManagerTest, UnknownKeysAndUnreadableClipsAreReportedOnceAndPlayNothing) {
    EXPECT_EQ(manager->PlayLocalSound("Trumpet"), 0);
    EXPECT_EQ(manager->PlayLocalSound("Trumpet"), 0);
    EXPECT_EQ(manager->PlayLocalMusic("Opera", true), 0);
    EXPECT_EQ(manager->PlayLocalMusic("Opera", true), 0);
    EXPECT_EQ(manager->PlayLocalMusic("Broken", false), 0);
    EXPECT_EQ(manager->PlayLocalMusic("Broken", false), 0);
    EXPECT_EQ(Mentions("Trumpet"), 1);
    EXPECT_EQ(Mentions("Opera"), 1);
    // The report for an unreadable clip is looked for by the clip's path, while the unknown keys
    // above are looked for by key.
    EXPECT_EQ(Mentions("Sounds/Missing"), 1);
    EXPECT_EQ(backend->VoiceCount(), 0u);
}

TEST_F(SoundManagerTest, StopOneStopMusicStopAll) {
    const int pop = manager->PlayLocalSound("Pop");
    const int hum = manager->PlayLocalSound("Hum");
    const int calm = manager->PlayLocalMusic("Calm", false);

    manager->StopAudio(pop);
    manager->StopAudio(pop);  // twice is harmless
    EXPECT_FALSE(manager->GetAudio(pop));
    EXPECT_TRUE(manager->GetAudio(hum));

    manager->StopAllMusic();
    // Only the music channel is stopped: the looping Hum is a sound, so it survives until StopAll.
    EXPECT_FALSE(manager->GetAudio(calm));
    EXPECT_TRUE(manager->GetAudio(hum));

    manager->StopAll();
    EXPECT_FALSE(manager->GetAudio(hum));
    EXPECT_EQ(backend->VoiceCount(), 0u);
    EXPECT_GT(manager->PlayLocalSound("Pop"), calm);  // ids are never reused
}

TEST_F(SoundManagerTest, OneShotsEndAfterTheirLengthWhileLoopsWrap) {
    const int pop = manager->PlayLocalSound("Pop");
    const int calm = manager->PlayLocalMusic("Calm", false);
    // A frame is 1/60 s, so 27 frames are 0.45 s, still inside the 0.5 s clip. Four more make 31
    // frames or 0.517 s, just past its end.
    RunFrames(27);  // 0.45 s
    ASSERT_TRUE(manager->GetAudio(pop));
    EXPECT_NEAR(manager->GetAudio(pop)->time, 0.45, 1e-4);
    RunFrames(4);
    EXPECT_FALSE(manager->GetAudio(pop));
    RunFrames(120);  // 2.517 s into a 2 s loop
    ASSERT_TRUE(manager->GetAudio(calm));
    // 27 + 4 + 120 = 151 frames are 2.5167 s; less one full pass of 2 s, the loop stands at 0.5167
    // s.
    EXPECT_NEAR(manager->GetAudio(calm)->time, 0.5167, 1e-3);
    EXPECT_EQ(backend->VoiceCount(), 1u);
}

TEST_F(SoundManagerTest, PausedAudioKeepsItsPlaceUntilResumed) {
    const int pop = manager->PlayLocalSound("Pop");
    RunFrames(12);  // 0.2 s
    manager->PauseAll();
    EXPECT_TRUE(manager->GetAudio(pop)->isPaused);
    // Pop was the first audio started, so it is voice 1. The pause must reach the backend as well
    // as the manager's record.
    EXPECT_TRUE(backend->FindVoice(1)->paused);
    RunFrames(120);  // paused time does not count
    ASSERT_TRUE(manager->GetAudio(pop));
    EXPECT_NEAR(manager->GetAudio(pop)->time, 0.2, 1e-4);

    const int click = manager->PlayLocalSound("Click");  // interface sounds still play during a pause
    EXPECT_FALSE(manager->GetAudio(click)->isPaused);

    manager->ResumeAll();
    EXPECT_FALSE(manager->GetAudio(pop)->isPaused);
    EXPECT_FALSE(backend->FindVoice(1)->paused);
    // Played time is 12 + 17 = 29 frames, or 0.483 s, so Pop is still alive; two more frames pass
    // 0.5 s. Had the 120 paused frames counted, it would have ended long before.
    RunFrames(17);  // 0.2 + 0.283 s
    EXPECT_TRUE(manager->GetAudio(pop));
    RunFrames(2);
    EXPECT_FALSE(manager->GetAudio(pop));
}

TEST_F(SoundManagerTest, GlobalVolumesScaleTheirChannelsAtOnce) {
    manager->PlayLocalMusic("Calm", false);  // voice 1, table volume 0.8
    manager->PlayLocalSound("Pop");          // voice 2, 0.5
    manager->PlayLocalSound("Click");        // voice 3, 0.4, interface
    struct Case {
        // The first row of fields holds the global volumes to set, the second the volumes the
        // three voices should then have. A voice gets its table volume times its global volume,
        // and Click is scaled by both sound and interface: 0.4 * 0.5 * 1 = 0.2. Global volumes of
        // 2 and -1 act as 1 and 0, and one that is not a number silences its channel.
        float music, sound, interface;
        float calm, pop, click;
    };
    const Case cases[] = {
        {1, 1, 1, 0.8f, 0.5f, 0.4f},          {0.5f, 1, 1, 0.4f, 0.5f, 0.4f},
        {1, 0.5f, 1, 0.8f, 0.25f, 0.2f},  // muting sound effects mutes the interface too
        {1, 1, 0.5f, 0.8f, 0.5f, 0.2f},       {2, -1, 1, 0.8f, 0, 0},  // clamped
        {std::nanf(""), 1, 1, 0, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        // All three are set for every case, so no value carries over from the one before. The
        // voices are already playing and must follow without being restarted.
        manager->SetGlobalMusicVolume(c.music);
        manager->SetGlobalSoundVolume(c.sound);
        manager->SetGlobalInterfaceVolume(c.interface);
        EXPECT_FLOAT_EQ(backend->FindVoice(1)->volume, c.calm) << c.music;
        EXPECT_FLOAT_EQ(backend->FindVoice(2)->volume, c.pop) << c.sound;
        EXPECT_FLOAT_EQ(backend->FindVoice(3)->volume, c.click) << c.interface;
    }
    manager->SetGlobalMusicVolume(0.25f);
    manager->PlayLocalMusic("Battle", false);  // new audio starts at the current volume
    EXPECT_FLOAT_EQ(backend->FindVoice(4)->volume, 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(manager->GlobalMusicVolume(), 0.25f);
}

TEST_F(SoundManagerTest, MusicPlaysOneTrackAtATimeAndFadesWhenAsked) {
    const int calm = manager->PlayLocalMusic("Calm", true);
    EXPECT_FLOAT_EQ(backend->FindVoice(1)->fadeInSeconds, SoundManager::musicFadeSeconds);
    const int pop = manager->PlayLocalSound("Pop");

    const int battle = manager->PlayLocalMusic("Battle", true);
    // The old track's id ends at once even though the backend was asked to fade it out, so a
    // fading track can no longer be reached through the manager.
    EXPECT_FALSE(manager->GetAudio(calm));
    EXPECT_FLOAT_EQ(backend->LastFadeOutSeconds(), SoundManager::musicFadeSeconds);
    // Pop took voice 2, which makes Battle voice 3 and the second Calm voice 4.
    EXPECT_FLOAT_EQ(backend->FindVoice(3)->fadeInSeconds, SoundManager::musicFadeSeconds);
    EXPECT_TRUE(manager->GetAudio(pop));  // sounds are left alone

    manager->PlayLocalMusic("Calm", false);
    EXPECT_FALSE(manager->GetAudio(battle));
    // The fade flag of the new track also decides how the old one leaves: without it, Battle is
    // cut off although it had faded in.
    EXPECT_FLOAT_EQ(backend->LastFadeOutSeconds(), 0);
    EXPECT_FLOAT_EQ(backend->FindVoice(4)->fadeInSeconds, 0);
}

TEST(SoundLocalAssetsTest, MalformedTablesNameTheEntry) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The messages count entries from 0 and blame the later of two equal keys, hence index 1 for
    // the duplicate. The sound list refuses the Music channel, and a list must be an array even
    // when it is empty.
    const Case cases[] = {
        {R"({"soundLocalFiles": [{"audioName": "A", "audioClip": "Sounds/A"},
                                 {"audioName": "A", "audioClip": "Sounds/B"}]})",
         "soundLocalFiles[1]: duplicate key \"A\""},
        {R"({"soundLocalFiles": [{"audioName": "A", "audioClip": "Sounds/A", "channel": "Music"}]})",
         "soundLocalFiles[0]: channel must be"},
        {R"({"musicLocalFiles": [{"audioName": "A"}]})", "musicLocalFiles[0]"},
        {R"({"musicLocalFiles": [{"audioName": "A", "audioClip": "Sounds/A", "volume": 3}]})",
         "volume must be between 0 and 1"},
        {R"({"musicLocalFiles": {}})", "musicLocalFiles must be an array"},
    };
    for (const Case& c : cases) {
        try {
            SoundLocalAssets::FromJson(nlohmann::ordered_json::parse(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Engine::Error& fault) {
            // Looks for the expected text anywhere in the message, so wording around it may change
            // without breaking the test.
            EXPECT_NE(std::string(fault.what()).find(c.expected), std::string::npos) << fault.what();
        }
    }
}

}  // namespace
