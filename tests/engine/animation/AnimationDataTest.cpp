/*
 * Checks how animation clips and controllers are read from JSON, how curves are sampled, and how
 * loaded files are shared. Parse is tested on inline JSON, Load on fixture files below a test
 * root. Most of the cases are faults, each with the message it must produce.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Error.h"
#include "engine/resources/Resources.h"

namespace {

using Json = nlohmann::ordered_json;

class AnimationDataTest : public ::testing::Test {
protected:
    // The root is shared by the whole process, so TearDown has to point it back at the real assets
    // for the tests that follow.
    void SetUp() override { Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation"); }
    void TearDown() override { Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR); }
};

TEST_F(AnimationDataTest, CurvesInterpolateLinearlyAndClipsWrapOrHold) {
    const auto clip = Engine::AnimationClip::Parse(Json::parse(R"({
        "curves": [{"path": "Arm", "position": [[0.5, 0, 0, 0], [1.5, 2, 4, -2]]}], "length": 2})"),
                                                   "Animations/Lift");
    // The JSON gives no name, so the clip takes the last part of its path.
    EXPECT_EQ(clip.name, "Lift");
    const auto& curve = clip.curves.at(0);
    // The keys lie at 0.5 and 1.5. Earlier times hold the first key and later ones the last. Time
    // 0.75 is a quarter of the way from 0 to 2, which gives 0.5.
    const struct {
        float time;
        float x;
    } samples[] = {{0, 0}, {0.5f, 0}, {0.75f, 0.5f}, {1.5f, 2}, {2, 2}};
    for (const auto& sample : samples) {
        EXPECT_FLOAT_EQ(curve.Sample(sample.time).x, sample.x) << sample.time;
    }
    // Halfway between the keys, y is half of 4.
    EXPECT_FLOAT_EQ(curve.Sample(1).y, 2);
    // With a length of 2, a clip that does not loop holds at its end. A looping one takes 2.5 to
    // 0.5, and -0.5 counts back from the end to 1.5.
    EXPECT_FLOAT_EQ(clip.Wrap(2.5f), 2);
    auto looping = clip;
    looping.loop = true;
    EXPECT_FLOAT_EQ(looping.Wrap(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(looping.Wrap(-0.5f), 1.5f);
}

struct BadFile {
    const char* kind;  // "clip" or "controller"
    const char* json;
    const char* message;
};

// GoogleTest calls this to show the parameter in its output; without it the struct would appear as
// raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.kind << " " << bad.json;
}

// The base fixture is already a Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class AnimationFileErrorTest : public AnimationDataTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimationFileErrorTest, NamesTheFileAndTheFault) {
    const BadFile& bad = GetParam();
    const Json json = Json::parse(bad.json);
    try {
        // Any kind other than "clip" goes to the controller parser.
        if (std::string(bad.kind) == "clip") {
            Engine::AnimationClip::Parse(json, "Animations/Bad");
        } else {
            Engine::AnimatorController::Parse(json, "Animations/Bad");
        }
        FAIL() << "accepted " << bad.json;
    } catch (const Engine::Error& e) {
        // The whole text is compared, so a change of wording in the parsers has to be repeated in
        // the list below.
        EXPECT_EQ(std::string(e.what()), bad.message);
    }
}

// Two keys at time 0 are refused, so key times have to rise strictly. A misspelt field inside a
// curve is reported as a curve that animates nothing, while one at the top level is named as
// unknown. The "Int" case also has an empty state list, and its message shows that parameters are
// checked first.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimationFileErrorTest,
    ::testing::Values(
        BadFile{"clip", R"({"curves": []})", "Animations/Bad: \"curves\" must be a non-empty list"},
        BadFile{"clip", R"({"curves": [{"path": "A", "rotation": [[0, 1, 2]]}]})",
                "Animations/Bad: curves[0].rotation[0] must be [time, x, y, z], not [0,1,2]"},
        BadFile{"clip", R"({"curves": [{"path": "A", "scale": [[0, 1, 1, 1], [0, 2, 2, 2]]}]})",
                "Animations/Bad: curves[0].scale[1] must come after the key before it (time 0 after 0)"},
        BadFile{"clip", R"({"length": 1, "curves": [{"path": "A", "position": [[2, 0, 0, 0]]}]})",
                "Animations/Bad: a key at 2 s lies past the clip's length 1 s"},
        BadFile{"clip", R"({"curves": [{"path": "A"}]})",
                "Animations/Bad: curves[0] animates nothing (give \"position\", \"rotation\" or \"scale\")"},
        BadFile{"clip", R"({"curves": [{"path": "A", "postion": [[0, 0, 0, 0]]}]})",
                "Animations/Bad: curves[0] animates nothing (give \"position\", \"rotation\" or \"scale\")"},
        BadFile{"clip", R"({"loop": "yes", "curves": [{"path": "A", "position": [[0, 0, 0, 0]]}]})",
                "Animations/Bad: \"loop\" must be true or false, not \"yes\""},
        BadFile{"clip", R"({"lenght": 1, "curves": [{"path": "A", "position": [[0, 0, 0, 0]]}]})",
                "Animations/Bad: unknown field \"lenght\""},
        BadFile{"controller", R"({"states": []})", "Animations/Bad: \"states\" must be a non-empty list"},
        BadFile{"controller",
                R"({"states": [{"name": "Walk", "clip": "Animations/Walk", "speedParameter": "Pace"}]})",
                "Animations/Bad: states[0] (Walk): \"speedParameter\" names no Float parameter: \"Pace\""},
        BadFile{"controller", R"({"states": [{"name": "Walk", "clip": "Animations/Walk", "next": "Run"}]})",
                "Animations/Bad: states[0]: \"next\" names no state: \"Run\""},
        BadFile{"controller", R"({"parameters": [{"name": "Go", "type": "Int"}], "states": []})",
                "Animations/Bad: parameters[0]: \"type\" must be \"Float\", \"Bool\" or \"Trigger\", not "
                "\"Int\""},
        BadFile{
            "controller",
            R"({"parameters": [{"name": "Go", "type": "Float"}], "states": [{"name": "Walk", "clip": "Animations/Walk"}],
                   "transitions": [{"to": "Walk", "trigger": "Go"}]})",
            "Animations/Bad: transitions[0]: \"trigger\" names no Trigger parameter: \"Go\""},
        BadFile{
            "controller",
            R"({"states": [{"name": "Walk", "clip": "Animations/Walk"}], "transitions": [{"to": "Walk"}]})",
            "Animations/Bad: transitions[0] needs a \"trigger\" or a \"bool\" condition"},
        BadFile{"controller",
                R"({"states": [{"name": "Walk", "clip": "Animations/Walk"}], "defaultState": "Run"})",
                "Animations/Bad: \"defaultState\" names no state: \"Run\""}));

TEST_F(AnimationDataTest, LoadingNamesTheMissingOrBrokenFile) {
    const struct {
        const char* path;
        bool controller;
        const char* message;
    } cases[] = {
        {"Animations/Nope", false, "Animation clip not found: Animations/Nope"},
        {"Animations/Nope", true, "Animator controller not found: Animations/Nope"},
        {"Animations/MissingClip", true,
         "Animations/MissingClip: states[1] (Run): Animation clip not found: Animations/Run"},
    };
    for (const auto& test : cases) {
        try {
            // The two Load functions return different types, so both branches are cast to void to
            // fit one expression.
            test.controller ? (void)Engine::AnimatorController::Load(test.path)
                            : (void)Engine::AnimationClip::Load(test.path);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << test.path;
        } catch (const Engine::Error& e) {
            EXPECT_EQ(std::string(e.what()), test.message);
        }
    }
    try {
        Engine::AnimationClip::Load("Animations/Broken");
        ADD_FAILURE() << "broken JSON accepted";
    } catch (const Engine::Error& e) {
        // The rest of the message is left open; the test pins the part that names the file.
        EXPECT_NE(std::string(e.what()).find("Invalid JSON in Animations/Broken"), std::string::npos)
            << e.what();
    }
}

TEST_F(AnimationDataTest, LoadedFilesAreSharedAndReadAgainUnderANewRoot) {
    const auto controller = Engine::AnimatorController::Load("Animations/Figure");
    // Equal pointers show that the second Load returned the same object instead of reading the
    // file again.
    EXPECT_EQ(controller, Engine::AnimatorController::Load("Animations/Figure"));
    EXPECT_EQ(controller->states.at(controller->defaultState).name, "Idle");
    EXPECT_EQ(controller->Clips().size(), 3u);
    // Clips loaded through a controller are shared with those loaded directly.
    EXPECT_EQ(controller->states.at(1).clip, Engine::AnimationClip::Load("Animations/Walk"));
    // Setting the root drops the loaded files even when the path stays the same. The old
    // controller is still held here, so the new one cannot reuse its address and the comparison is
    // reliable.
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation");
    EXPECT_NE(controller, Engine::AnimatorController::Load("Animations/Figure"));
}

}  // namespace
