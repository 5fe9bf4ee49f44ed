/*
 * Checks which analytics events each kind of battle manager reports and what the local sink writes
 * to disk. A recording service is installed behind Analytics, the managers are put through the
 * same four calls, and the recorded lists are compared. The sink is tested directly, without that
 * service.
 */
#include <gtest/gtest.h>

#include "game/services/Analytics.h"
#include "game/services/ChallengeAnalyticsManager.h"
#include "game/services/EmptyAnalyticsManager.h"
#include "game/services/ExerciseAnalyticsManager.h"
#include "game/services/LocalAnalyticsSink.h"
#include "tests/engine/storage/TempDataFolder.h"

using namespace Project;
using LevelEvent = IAnalyticsService::LevelEvent;

namespace {

// Level and custom events go to separate lists, so a test can show that one channel was used and
// the other stayed empty. Order is kept within a list but not between the two.
class RecordingService : public IAnalyticsService {
public:
    void SendLevelEvent(LevelEvent event, int levelIndex) override { levels.push_back({event, levelIndex}); }
    void SendCustomEvent(const std::string& name, const IAnalyticsManager::EventData& parameters) override {
        customs.push_back({name, parameters});
    }
    std::vector<std::pair<LevelEvent, int>> levels;
    std::vector<std::pair<std::string, IAnalyticsManager::EventData>> customs;
};

// Calls every reporting method once in a fixed order, which the expected lists must follow. It
// isn't a realistic battle, since quit, fail and complete all follow one start.
void PlayWholeBattle(IAnalyticsManager& manager) {
    manager.LevelStart();
    manager.LevelQuit();
    manager.LevelFail();
    manager.LevelComplete();
}

}  // namespace

class AnalyticsManagersTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::SetService(service); }
    // Detaches the recorder so that later tests don't report to it.
    void TearDown() override { Analytics::SetService(nullptr); }
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
};

TEST_F(AnalyticsManagersTest, ChallengeReportsCustomEventsWithItsListPosition) {
    ChallengeAnalyticsManager manager(4);
    PlayWholeBattle(manager);
    const IAnalyticsManager::EventData parameters{{"level_index", 4}};
    const std::vector<std::pair<std::string, IAnalyticsManager::EventData>> expected{
        {"challenge_start", parameters},
        {"challenge_quit", parameters},
        {"challenge_fail", parameters},
        {"challenge_complete", parameters}};
    EXPECT_EQ(service->customs, expected);
    EXPECT_TRUE(service->levels.empty());
    // The event data adds a type entry that the custom events above don't carry.
    EXPECT_EQ(manager.GetEventData(),
              (IAnalyticsManager::EventData{{"type", "challenge"}, {"level_index", 4}}));
}

TEST_F(AnalyticsManagersTest, ExerciseReportsStandardLevelEvents) {
    ExerciseAnalyticsManager manager(2);
    PlayWholeBattle(manager);
    const std::vector<std::pair<LevelEvent, int>> expected{
        {LevelEvent::Start, 2}, {LevelEvent::Quit, 2}, {LevelEvent::Fail, 2}, {LevelEvent::Complete, 2}};
    EXPECT_EQ(service->levels, expected);
    EXPECT_TRUE(service->customs.empty());
    EXPECT_EQ(manager.GetEventData(),
              (IAnalyticsManager::EventData{{"type", "exercise"}, {"level_index", 2}}));
}

TEST_F(AnalyticsManagersTest, EmptyManagerReportsNothing) {
    EmptyAnalyticsManager manager;
    PlayWholeBattle(manager);
    EXPECT_TRUE(service->levels.empty());
    EXPECT_TRUE(service->customs.empty());
    EXPECT_TRUE(manager.GetEventData().empty());
}

TEST(LocalAnalyticsSinkTest, WritesOneLinePerEventOnlyWhenEnabled) {
    TempDataFolder folder;
    LocalAnalyticsSink sink;
    // No settings file exists yet, so the sink must write nothing, not even an empty file.
    sink.SendLevelEvent(LevelEvent::Start, 2);
    EXPECT_FALSE(std::filesystem::exists(LocalAnalyticsSink::File()));

    // The sink already exists when the setting is written, so it has to pick the change up without
    // being recreated.
    TempDataFolder::WriteFile(folder.path / "Settings" / "Analytics.json", R"({"Enabled":true})");
    sink.SendLevelEvent(LevelEvent::Start, 2);
    sink.SendCustomEvent("challenge_complete", {{"level_index", 4}});
    // The exact text matters: one JSON object per line, each ending in a newline. A level event
    // has its index at the top level, while a custom event nests its values under parameters. The
    // event sent while disabled must not turn up later.
    EXPECT_EQ(TempDataFolder::ReadFile(LocalAnalyticsSink::File()),
              "{\"event\":\"level_start\",\"level_index\":2}\n"
              "{\"event\":\"challenge_complete\",\"parameters\":{\"level_index\":4}}\n");
}
