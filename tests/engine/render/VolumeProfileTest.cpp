/*
 * Checks that the stage volume profiles load with real settings, that missing or malformed
 * profiles are reported, and that a profile counts as neutral only while its settings are at their
 * defaults. The first test works through global state: it swaps the log sink to catch warnings,
 * then the resource root to reach a broken fixture, and puts each back so that later tests see the
 * usual ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/VolumeProfile.h"
#include "engine/resources/Resources.h"

namespace {

TEST(VolumeProfileTest, ThemeProfilesLoadAndFaultsAreReported) {
    for (const char* theme : {"Plain", "Water", "Land", "Ice", "Jungle"}) {
        const auto profile = Engine::VolumeProfile::Load(std::string("Volume/Volume_Stage_") + theme);
        EXPECT_GT(profile->vignetteIntensity, 0.0f) << theme;
    }
    EXPECT_NEAR(Engine::VolumeProfile::Load("Volume/Volume_Stage_Ice")->exposure, 0.1f, 1e-6f);

    std::vector<std::string> warnings;
    // SetSink hands back the sink it replaces. The lambda refers to the local vector, so the old
    // sink must be back in place before this test returns.
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    });
    // Missing: neutral, reported once.
    const auto missing = Engine::VolumeProfile::Load("Volume/Volume_Stage_Nowhere");
    Engine::VolumeProfile::Load("Volume/Volume_Stage_Nowhere");
    Engine::Log::SetSink(previous);
    EXPECT_EQ(missing->exposure, 0.0f);
    EXPECT_EQ(missing->vignetteIntensity, 0.0f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Volume profile not found: Volume/Volume_Stage_Nowhere");

    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/render");
    EXPECT_THROW(
        {
            try {
                Engine::VolumeProfile::Load("Volume/BadTint");
            } catch (const Engine::Error& error) {
                EXPECT_STREQ(error.what(),
                             "Volume profile Volume/BadTint: tint must be a colour \"#RRGGBB\"");
                // Rethrown so that EXPECT_THROW still sees the error once its text has been
                // compared.
                throw;
            }
        },
        Engine::Error);
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
}

// The renderer skips grading for neutral profiles, so any one changed setting must count.
TEST(VolumeProfileTest, NeutralOnlyWhenNothingChangesTheImage) {
    EXPECT_TRUE(Engine::VolumeProfile{}.IsNeutral());
    Engine::VolumeProfile changed[5];
    changed[0].exposure = 0.1f;
    changed[1].contrast = -0.2f;
    changed[2].saturation = 0.3f;
    changed[3].tint = Engine::Color(1, 0.9f, 1);
    changed[4].vignetteIntensity = 0.2f;
    for (const auto& profile : changed) {
        EXPECT_FALSE(profile.IsNeutral());
    }
}

}  // namespace
