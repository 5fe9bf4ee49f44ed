/*
 * Plays sounds from small components into a silent backend and checks when, and how often, a voice
 * starts. Set-up hands the backend to the shared sound manager and keeps a plain pointer to it,
 * through which the tests count voices. Where a component acts on being enabled, its object is
 * kept inactive until the fields are set.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIComponentFields.h"
#include "game/framework/ui/AudioSoundDelay.h"
#include "game/framework/ui/ButtonSound.h"
#include "game/framework/ui/ParticleSoundSystem.h"
#include "game/framework/ui/UIHelperFields.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::AudioSource;
using Engine::GameObject;
using Engine::SoundManager;

// The shared manager on a silent backend with the game's own sound table.
class SoundComponentsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto device = std::make_unique<Engine::NullAudioBackend>();
        // Taken before the move below, which leaves device empty. The manager owns the backend
        // from then on, so this pointer must not be deleted here.
        backend = device.get();
        SoundManager::Instance().UseBackend(std::move(device));
        SoundManager::Instance().SetLocalAssets(nullptr);
    }
    void TearDown() override {
        // The manager is shared between tests, so its voices are stopped before the base takes the
        // rest down.
        SoundManager::Instance().StopAll();
        HeadlessTest::TearDown();
    }

    // The key is set after the source is added, so a caller that needs it in place when the source
    // is enabled has to keep the object inactive.
    AudioSource& Source(GameObject& object, const char* key) {
        auto& source = object.AddComponent<AudioSource>();
        source.soundKey = key;
        return source;
    }

    Engine::NullAudioBackend* backend = nullptr;
};

TEST_F(SoundComponentsTest, ButtonSoundPlaysItsKeyOnEveryClickOfItsButton) {
    GameObject& object = GameObject::Create("Button");
    auto& button = object.AddComponent<Engine::Button>();
    auto& sound = object.AddComponent<Orvane::Core::ButtonSound>();
    sound.soundKey = "ButtonClick";
    // No frame runs between the presses, so each must start a voice of its own.
    button.Press();
    button.Press();
    EXPECT_EQ(backend->VoiceCount(), 2u);

    GameObject::Destroy(&sound);  // the button stays, silent
    // Destroy takes effect at the end of the frame, so one has to pass before the next press. The
    // count then stays at the two earlier voices.
    RunFrames(1);
    button.Press();
    EXPECT_EQ(backend->VoiceCount(), 2u);
}

TEST_F(SoundComponentsTest, ButtonSoundFromATemplateSoundsItsKey) {
    // Both registrations have to come before the JSON is read, since it names component types and
    // their fields.
    Engine::UIComponentFields::RegisterAll();
    Orvane::Core::UIHelperFields::RegisterAll();
    GameObject& object = Engine::Templates::InstantiateJson(nlohmann::ordered_json::parse(R"({
        "name": "Buy", "rectTransform": {},
        "components": [{"type": "Button"}, {"type": "ButtonSound", "soundKey": "Coin"}]})"),
                                                            nullptr, "test");
    object.GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(object.GetComponent<Orvane::Core::ButtonSound>()->soundKey, "Coin");
    EXPECT_EQ(backend->VoiceCount(), 1u);
}

TEST_F(SoundComponentsTest, AudioSoundDelayPlaysDelayTimeAfterEachEnable) {
    GameObject& object = GameObject::Create("Effect");
    object.SetActive(false);
    AudioSource& source = Source(object, "Coin");
    auto& delay = object.AddComponent<Orvane::Core::AudioSoundDelay>();
    delay.audioSource = source;
    object.SetActive(true);

    RunFrames(29);  // 0.483 s: the source did not play by itself, the delay is still running
    EXPECT_EQ(backend->VoiceCount(), 0u);
    // The 30th frame completes 0.5 s, the delay in force when none is set.
    RunFrames(1);
    EXPECT_TRUE(source.isPlaying());

    object.SetActive(false);  // disabling stops the voice and the pending play
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    // 20 frames before the restart and 20 after it make 0.67 s, more than the delay, so silence
    // proves that the wait began anew. Ten more complete 30 frames since the last enable.
    RunFrames(20);
    object.SetActive(false);
    object.SetActive(true);  // re-enabling restarts the wait
    RunFrames(20);
    EXPECT_EQ(backend->VoiceCount(), 0u);
    RunFrames(10);
    EXPECT_EQ(backend->VoiceCount(), 1u);
}

TEST_F(SoundComponentsTest, ParticleSoundSystemFollowsTheEmissionInterval) {
    // At a rate of 4 the plays fall at 0, 0.25, 0.5, 0.75 and 1 s, which makes five. A custom 0.5
    // s overrides the rate and gives three, at 0, 0.5 and 1 s. A rate of zero leaves just the
    // first.
    struct Case {
        bool customInterval;
        float rate, custom;
        size_t plays;
    };
    // First frame, then every 1/rate (or custom) seconds; counted over 1.1 s.
    for (const Case& c : {Case{false, 4, 0, 5}, Case{true, 4, 0.5f, 3}, Case{false, 0, 0, 1}}) {
        GameObject& object = GameObject::Create("Sparks");
        object.SetActive(false);
        AudioSource& source = Source(object, "Select");
        source.loop = true;
        auto& system = object.AddComponent<Orvane::Core::ParticleSoundSystem>();
        system.bornSound = source;
        object.AddComponent<Engine::ParticleSystem>().rateOverTime = c.rate;
        system.customInterval = c.customInterval;
        system.customIntervalValue = c.custom;
        object.SetActive(true);
        // Enabling the component clears both flags, although loop was set above, so the source
        // neither starts nor repeats by itself.
        EXPECT_FALSE(source.playOnAwake);
        EXPECT_EQ(source.loop, false);

        // A voice keeps its id over many frames, and the set folds those into one entry, so its
        // size is the number of separate plays. An id of 0 means no voice.
        std::set<int> plays;
        for (int frame = 0; frame < 66; ++frame) {
            RunFrames(1);
            if (source.audioId() != 0) {
                plays.insert(source.audioId());
            }
        }
        EXPECT_EQ(plays.size(), c.plays) << c.rate << " " << c.custom;
        GameObject::DestroyImmediate(&object);
    }
}

}  // namespace
