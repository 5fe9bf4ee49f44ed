/*
 * Draws the battle screens in a real OpenGL window at several window sizes, saves each picture as
 * a PNG and measures the texts against their boxes. SetUp opens the window and makes the output
 * folder. Each test then steers a battle into some state with events, commands and button presses
 * and calls Look, which advances the frames, renders, saves and hands the texts to CheckText. The
 * steps of a test depend on their order, because a picture shows whatever the earlier steps left
 * open. Without an OpenGL context the tests are skipped.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/platform/GraphicsSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIImage.h"
#include "game/battle/BattleCommands.h"
#include "game/data/GameEvents.h"
#include "game/data/Master.h"
#include "game/screens/battle/BalanceRecorderScreenView.h"
#include "game/screens/battle/EnemyListScreenView.h"
#include "game/screens/battle/SuggestionScreenView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/battle/TutorlalScreenView.h"
#include "game/towers/TowerView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"
#include "tests/support/ScreenCheck.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

// Serves as test name suffix and as file name prefix, so {1600, 720} gives "1600x720". GoogleTest
// accepts letters, digits and underscores in such a suffix and needs each one to be unique, so the
// same size must not be listed twice.
std::string Name(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Every battle screen drawn at a window size: each text must fit its box at its size (at least 28
// reference units), each picture must have loaded. The pictures are written for a look.
class BattleScreensLookTest : public BattleScreensTest, public testing::WithParamInterface<WindowSize> {
protected:
    // Compared with the font size before the canvas scale is applied, so the limit is the same at
    // each window size.
    static constexpr int minimumFontSize = 28;

    void SetUp() override {
        BattleScreensTest::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        options.window.width = GetParam().width;
        options.window.height = GetParam().height;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        // The skip returns from SetUp and keeps the test body from running, so Look does not meet
        // a null graphics pointer.
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        // The drawable is measured in pixels and can differ from the window size asked for, so
        // Screen takes the size that was really obtained.
        const glm::ivec2 size = graphics->window().drawableSize();
        Engine::Screen::width = size.x;
        Engine::Screen::height = size.y;
        // The folder is shared by the window sizes; the size at the front of each file name keeps
        // their pictures apart. A folder left from an earlier run is no error.
        folder = std::filesystem::path(testing::TempDir()) / "battle_screens";
        std::filesystem::create_directories(folder);
    }

    // Draws the frame, saves it and checks every text and picture shown.
    void Look(const std::string& what) {
        // Long enough for a panel to finish sliding in.
        RunFrames(15);
        const glm::ivec2 size = graphics->window().drawableSize();
        // The draw list must be built after the frames have run and before the render, or the
        // saved picture would not show the state being checked.
        Engine::UISystem::BuildDrawList(size.x, size.y, graphics->ui());
        graphics->RenderFrame();
        // At 1600x720 the label "interval" gives "1600x720_interval.png". A label used twice at
        // one size would overwrite the earlier picture, so labels must differ across the tests
        // too.
        const auto file = folder / (Name(GetParam()) + "_" + what + ".png");
        // A failed assertion here leaves Look, not the calling test: the text and picture checks
        // of this look are dropped and the test carries on.
        ASSERT_TRUE(graphics->CaptureFrame().SavePng(file));
        std::printf("%s\n", file.c_str());
        for (Engine::Canvas* canvas : Engine::Canvas::SortedCanvases()) {
            // Nested canvases are passed over because the searches below start at the root and go
            // down through its children. Visiting them again would report the same text twice.
            if (!canvas->isRootCanvas()) {
                continue;
            }
            const float scale = canvas->scaleFactor();
            for (Engine::Text* text : canvas->gameObject().GetComponentsInChildren<Engine::Text>()) {
                CheckText(*text, scale, what);
            }
            for (Engine::UIImage* image : canvas->gameObject().GetComponentsInChildren<Engine::UIImage>()) {
                // An image without a sprite passes; the failure is a sprite that carries the
                // placeholder texture.
                EXPECT_FALSE(image->sprite && image->sprite->texture == Engine::Texture::MissingPlaceholder())
                    << what << ": picture on " << image->gameObject().name << " did not load";
            }
        }
    }

    // Lays the text out again in real pixels and compares the result with its box. With font size
    // 28 and scale 1.5 the font is opened at 42 pixels, and a box 200.5 units wide offers
    // floor(300.76) = 300 pixels.
    static void CheckText(const Engine::Text& text, float scale, const std::string& what) {
        if (text.text.empty()) {
            return;
        }
        const std::string where = what + ": \"" + text.text + "\" on " + text.gameObject().name;
        // A best-fit text is checked at the size it was drawn at.
        const int size = text.resizeTextForBestFit ? text.cachedFontSize() : text.fontSize;
        EXPECT_GE(size, minimumFontSize) << where;
        const Engine::Rect area = text.rectTransform()->rect();
        // The small addition before rounding down absorbs float error: a product of 299.995 still
        // counts as 300 pixels, while 299.5 stays 299.
        const int width = static_cast<int>(std::floor(area.width * scale + 0.01f));
        const int height = static_cast<int>(std::floor(area.height * scale + 0.01f));
        // The size is rounded to the nearest whole pixel and kept at 1 or more, so a tiny scale
        // cannot ask for a font of size 0.
        TTF_Font* font = Engine::FontCache::Get(
            text.FontPath(), std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))));
        ASSERT_NE(font, nullptr) << where;
        const bool wrap = text.horizontalOverflow == Engine::Text::HorizontalWrapMode::Wrap;
        // Text that does not wrap is laid out with width 0 instead of the box width. Its natural
        // width is still compared with the box below, so a long single line fails even though its
        // component lets it overflow.
        const Engine::TextLayout layout =
            Engine::TextLayout::Build(font, text.text, wrap ? width : 0, text.lineSpacing);
        EXPECT_FALSE(layout.brokeWord) << where << " splits a word";
        EXPECT_LE(layout.width, width) << where << " is too wide";
        EXPECT_LE(layout.height, height) << where << " is too tall";
    }

    Engine::GraphicsSystem* graphics = nullptr;
    std::filesystem::path folder;
};

// Carries one battle from the interval to the win screen. Each stage has to close what it opened,
// or its panels would appear in the pictures that follow.
TEST_P(BattleScreensLookTest, EveryBattleScreenFits) {
    auto context =
        Context({Group(Project::EnemyKind::Zenkel, 12), Group(Project::EnemyKind::ZenkelElite, 4),
                 Group(Project::EnemyKind::BossZenkel, 1), Separator(), Group(Project::EnemyKind::Zenkel, 2)},
                20, 1250);
    context->title = "Stage 12 - Pudding Harbour";
    context->availableTowers = {{Project::TowerKind::Cannon, 2},  {Project::TowerKind::Warrior, -1},
                                {Project::TowerKind::Sniper, 1},  {Project::TowerKind::Freezer, 1},
                                {Project::TowerKind::Bomber, 1},  {Project::TowerKind::Sprinkler, 1},
                                {Project::TowerKind::Mortar, 1},  {Project::TowerKind::MachineGun, 1},
                                {Project::TowerKind::Magician, 1}};
    context->skills = {{Project::SkillKind::TomatoCart, 3},
                       {Project::SkillKind::TomatoShower, 2},
                       {Project::SkillKind::TomatoBomb, 1}};
    int exits = 0;
    context->exitCallback = [&] { ++exits; };
    context->nextCallback = [] {};
    Project::GameView& battle = StartTwoWaves(context);
    // Sent right before the first look, so that the message is still on screen in the interval
    // picture.
    Project::GameEvents::Message().OnNext("A piggy bank is on its way!");
    Look("interval");

    // The tutorial message and the hint are created directly, without a tutorial running, and the
    // hint is centred on the start button.
    Project::TutorlalScreenView& tutorial = Project::TutorlalScreenView::Create();
    tutorial.SetMessage("The goal of this game is to save this castle from enemies.");
    tutorial.SetButtonAction([] {});
    Project::SuggestionScreenView& hint = Project::SuggestionScreenView::Create();
    hint.SetCenterOfGraphic(*Screen().startButton->gameObject().GetComponent<Engine::RectTransform>());
    Look("tutorial");
    tutorial.Dispose();
    hint.Dispose();

    // The tile is still empty, so the tap opens the unit list. After the build below, the same tap
    // on the same tile opens the unit's details instead.
    Project::GameEvents::TileSelected().OnNext({4, 0});
    Look("unit_list");
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Bomber", "4", "0"}));
    // Somewhere to go, so the upgrade path button shows.
    Project::UICoordinator::upgradePathOpener = [](Project::TowerKind) { return nullptr; };
    Project::GameEvents::TileSelected().OnNext({4, 0});
    Look("unit_detail");
    Coordinator().OnSkill(Project::SkillKind::TomatoBomb);
    Look("target");
    // Ends the choice of a target before the wave starts, so that it does not stay open in the
    // wave picture.
    Coordinator().CloseSubScreen();

    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    Project::BattleCommands::SetSpeed(battle, 3);
    Look("wave");
    // The longest banners fit their box at every size.
    const std::pair<int, Project::WaveKind> banners[] = {
        {8, Project::WaveKind::Terrible}, {28, Project::WaveKind::SubBoss}, {18, Project::WaveKind::Special}};
    for (const auto& [wave, kind] : banners) {
        // Feeds the status bar directly and leaves the battle in its first wave. The call after
        // the loop puts the bar back to wave 1 of 2.
        Status().UpdateWave(wave, 30, kind);
        Look("banner_" + std::to_string(wave));
        EXPECT_THAT(ScreenCheck::Problems(Status().gameObject()), ::testing::IsEmpty());
    }
    Status().UpdateWave(1, 2, Project::WaveKind::Normal);

    Screen().pauseButton->Press();
    Look("pause");
    Coordinator().ConfirmQuit();
    Look("confirm");
    // One escape for each open dialog: the first closes the quit question, the second the pause
    // dialog under it. The battle has to be running again before the wave is ended.
    Coordinator().OnEscape();
    Coordinator().OnEscape();
    ASSERT_FALSE(battle.IsPaused());

    battle.EndWave();
    // The offers grow in first; this wait lets them reach full size before they are measured.
    RunSeconds(2.5f);
    ASSERT_NE(Coordinator().Supply(), nullptr);
    Look("supply");

    battle.OnWin();
    // The win screen reveals its buttons with a delay of more than a second and a half, so the
    // look waits two seconds.
    RunSeconds(2.0f);
    Look("win");
}

TEST_P(BattleScreensLookTest, AUnitListOfTwentyKindsScrollsInsideItsPanel) {
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)}, 10, 5000);
    for (const Project::ITowerMaster* master : Project::Master::GetTowerMasters()) {
        // Takes unblocked towers until the list holds twenty. If the master data had fewer to
        // give, the assertion below would stop the test before a short list could pass for a long
        // one.
        if (context->availableTowers.size() < 20 && !Project::Master::IsBlockedTower(master->kind)) {
            context->availableTowers.push_back({master->kind, 1});
        }
    }
    ASSERT_EQ(context->availableTowers.size(), 20u);
    StartTwoWaves(context);
    Project::GameEvents::TileSelected().OnNext({4, 0});
    Look("unit_list_long");
    Orvane::Core::AbstractView* list = Coordinator().SubScreenView();
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(ScreenCheck::Problems(list->gameObject()), ::testing::IsEmpty());
    auto* scroll = list->gameObject().GetComponentInChildren<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // One large step instead of many small ones, to bring the far end of the list into the second
    // picture.
    scroll->ScrollBy({0.0f, 5000.0f});
    Look("unit_list_long_scrolled");
    EXPECT_THAT(ScreenCheck::Problems(list->gameObject()), ::testing::IsEmpty());
}

TEST_P(BattleScreensLookTest, TheLoseScreenFits) {
    Project::GameView& battle = StartTwoWaves();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    battle.OnLose();
    Look("lose");
}

TEST_P(BattleScreensLookTest, TheBalanceTableFits) {
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)}, 10, 5000);
    context->availableTowers = {{Project::TowerKind::Cannon, 3}, {Project::TowerKind::MachineGun, 1}};
    context->IsStatisticTowerDamage = true;
    Project::GameView& battle = StartTwoWaves(context);
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "1", "0"}));
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"MachineGun", "4", "0"}));
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    // Index 1 needs both builds above to have succeeded. The large, fractional damage puts a long
    // figure into the table.
    battle.Towers().ListTowers()[1]->AddDealtDamage(1234.5f);
    Coordinator().Recorder()->openTableButton->Press();
    Look("balance");
}

TEST_P(BattleScreensLookTest, TheEnemyChooserFits) {
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)}, 10, 5000);
    context->availableTowers = {{Project::TowerKind::Cannon, 3}};
    context->IsInfinityStage = true;
    context->IsStatisticTowerDamage = true;
    Project::GameView& battle = StartTwoWaves(context);
    battle.ShowEnemyOptionFunction();
    Look("lab");
    Status().enemyOptionButton->Press();
    RunSeconds(0.5f);
    Project::EnemyListScreenView& chooser = *Coordinator().EnemyChooser();
    // The longest names, and more entries than the list shows at once.
    for (const auto& master : Project::Master::GetEnemyMasters()) {
        // Stops at eight entries. Each master is offered once, so the entries are of different
        // kinds.
        if (chooser.NextWaveEnemies().size() < 8) {
            chooser.AddEnemyToNextWave(*master, nullptr);
        }
    }
    Look("enemy_chooser");
    EXPECT_THAT(ScreenCheck::Problems(chooser.gameObject()), ::testing::IsEmpty());
}

// Each size runs each test of the fixture. The shapes range from 1280x800, a ratio of 1.6, to
// 2560x1080, about 2.37, so both narrow and very wide layouts are measured.
INSTANTIATE_TEST_SUITE_P(Windows, BattleScreensLookTest,
                         testing::Values(WindowSize{1600, 720}, WindowSize{1920, 1080},
                                         WindowSize{2400, 1080}, WindowSize{1280, 800},
                                         WindowSize{2560, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& info) { return Name(info.param); });

}  // namespace
