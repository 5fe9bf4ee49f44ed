/*
 * Builds object trees from JSON templates and checks the bound fields, the references between
 * objects, the nesting of templates and the errors for bad input. Muzzle is the component under
 * construction: Bind fills its members from the JSON and Awake notes whether its reference was
 * already there. SetUp registers it under the type name the JSON uses, which must happen before a
 * tree naming it is built. Tests that need fixture templates move the shared resource root and set
 * it back at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::GameObject;
using Json = nlohmann::ordered_json;

class Muzzle : public Engine::Component {
public:
    float speed = 1;
    Engine::Color tint;
    Engine::Ref<Engine::Transform> tip;
    Engine::Ref<GameObject> owner;
    // Noted during Awake, because looking at tip after the build could not tell whether it was
    // resolved before or after Awake ran.
    bool tipKnownAtAwake = false;
    void Awake() override { tipKnownAtAwake = static_cast<bool>(tip); }

    static void Bind(Muzzle& self, Engine::FieldReader& fields) {
        fields.Read("speed", self.speed);
        fields.Read("tint", self.tint);
        fields.Read("tip", self.tip);
        fields.Read("owner", self.owner);
    }
};

class TemplatesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::ComponentRegistry::Register<Muzzle>("Muzzle", &Muzzle::Bind);
    }

    // Objects nested `levels` deep, each the only child of the one above.
    static Json Deep(int levels) {
        Json tree = Json::object();
        for (int i = 0; i < levels; ++i) {
            // Each pass wraps the tree so far in a new parent, so it grows from the inside out:
            // 200 passes give 200 named levels around one empty object.
            tree = Json{{"name", "Level"}, {"children", Json::array({tree})}};
        }
        return tree;
    }

    // The path is pasted into raw JSON text, so it must hold no quote or backslash. A reference
    // starts at the object that carries the component: "#Body/Tip" goes down from the cannon, and
    // "#" alone is the cannon itself.
    static Json Cannon(const std::string& tipPath) {
        return Json::parse(R"({
            "name": "Cannon", "layer": "Tower",
            "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
            "components": [{"type": "Muzzle", "speed": 4.5, "tint": "#FF8000", "tip": ")" +
                           tipPath + R"(", "owner": "#"}],
            "children": [{"name": "Body", "children": [{"name": "Tip", "active": false}]}]
        })");
    }
};

TEST_F(TemplatesTest, BuildsTheTreeBindsFieldsAndResolvesReferencesBeforeAwake) {
    GameObject& cannon = Engine::Templates::InstantiateJson(Cannon("#Body/Tip"), nullptr, "test");
    auto* muzzle = cannon.GetComponent<Muzzle>();
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FLOAT_EQ(muzzle->speed, 4.5f);
    // The green part of #FF8000 is hex 80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(muzzle->tint.g, 128 / 255.0f, 1e-3);
    EXPECT_EQ(muzzle->tip.Get(), cannon.transform().Find("Body/Tip"));
    EXPECT_EQ(muzzle->owner.Get(), &cannon);
    EXPECT_TRUE(muzzle->tipKnownAtAwake);
    // The JSON gives the layer by name; "Tower" must come out as number 12.
    EXPECT_EQ(cannon.layer, 12);
    EXPECT_FALSE(cannon.transform().Find("Body/Tip")->gameObject().activeSelf());
    EXPECT_NEAR(cannon.transform().position().y, 2, 1e-5);
}

TEST_F(TemplatesTest, ErrorsNameTheTemplateAndTheFault) {
    struct Case {
        Json tree;
        const char* mustMention;
    };
    // The number cases are valid JSON that does not fit its field. 1e300 is far beyond the largest
    // float, about 3.4e38, and 4294967296 is 2 to the power 32, which would wrap to layer 0 if it
    // were simply cut down to 32 bits.
    const Case cases[] = {
        {Cannon("#Body/Nothing"), "#Body/Nothing"},
        {Json::parse(R"({"name": "X", "components": [{"type": "NoSuchThing"}]})"), "NoSuchThing"},
        {Json::parse(R"({"name": "X", "components": [{"type": "Muzzle", "speed": "fast"}]})"),
         "Muzzle.speed"},
        {Json::parse(R"({"name": "X", "components": [{"type": "Muzzle", "speed": 1e300}]})"), "Muzzle.speed"},
        // A nested template whose root is a 3D object cannot be laid out as an interface element.
        {Json::parse(R"({"name": "Gun", "template": "Prefabs/Cannon3D", "rectTransform": {}})"),
         "Prefabs/Cannon3D"},
        {Json::parse(R"({"children": [{"template": "Prefabs/Loop"}]})"), "contains itself"},
        {Json::parse(R"({"template": 7})"), "template"},
        // Quoted back whole, a value this deep would exhaust the stack.
        {Json::parse("{\"template\": " + std::string(20000, '[') + std::string(20000, ']') + "}"),
         "template"},
        {Json::parse(R"({"name": 7})"), "name"},
        {Json::parse(R"({"name": "X", "tag": false})"), "tag"},
        {Json::parse(R"({"name": "X", "active": "yes"})"), "active"},
        {Json::parse(R"({"name": "X", "layer": 4294967296})"), "layer"},
        {Json::parse(R"({"name": "X", "components": {"type": "Muzzle"}})"), "components"},
        {Json::parse(R"({"name": "X", "components": [3]})"), "component"},
        {Json::parse(R"({"name": "X", "children": "Y"})"), "children"},
        {Json::parse(std::string(200, '[') + std::string(200, ']')), "JSON object"},
        {Deep(200), "deeper"},
    };
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/templates");
    for (const auto& c : cases) {
        try {
            Engine::Templates::InstantiateJson(c.tree, nullptr, "Prefabs/Broken");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.mustMention;
        } catch (const Engine::Error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Prefabs/Broken"));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.mustMention));
        }
        EXPECT_TRUE(Engine::Scene::Current().roots().empty()) << "a failed build leaves nothing behind";
    }
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
}

TEST_F(TemplatesTest, NestedTemplatesTakeTheOuterNameAndLayout) {
    Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/templates");
    GameObject& gun = Engine::Templates::InstantiateJson(
        Json::parse(
            R"({"name": "Gun", "template": "Prefabs/Cannon3D", "transform": {"position": [5, 0, 0]}})"),
        nullptr, "test");
    EXPECT_EQ(gun.name, "Gun");
    EXPECT_NEAR(gun.transform().localPosition().x, 5, 1e-5);
    GameObject& panel = Engine::Templates::InstantiateJson(
        Json::parse(R"({"template": "Prefabs/Panel", "rectTransform": {"sizeDelta": [10, 20]}})"), nullptr,
        "test");
    // transform() gives the base type, so the cast shows whether the object was really laid out as
    // an interface element.
    auto* rect = dynamic_cast<Engine::RectTransform*>(&panel.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta, glm::vec2(10, 20));
    Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
}

TEST_F(TemplatesTest, MissingTemplateNamesItsPath) {
    try {
        Engine::Instantiate("Prefabs/DoesNotExist");
        // Without this, a call that returned normally would skip the catch block and the test
        // would pass.
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Prefab not found: Prefabs/DoesNotExist");
    }
}

}  // namespace
