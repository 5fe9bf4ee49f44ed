#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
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
    EXPECT_NEAR(muzzle->tint.g, 128 / 255.0f, 1e-3);
    EXPECT_EQ(muzzle->tip.Get(), cannon.transform().Find("Body/Tip"));
    EXPECT_EQ(muzzle->owner.Get(), &cannon);
    EXPECT_TRUE(muzzle->tipKnownAtAwake);
    EXPECT_EQ(cannon.layer, 12);
    EXPECT_FALSE(cannon.transform().Find("Body/Tip")->gameObject().activeSelf());
    EXPECT_NEAR(cannon.transform().position().y, 2, 1e-5);
}

TEST_F(TemplatesTest, ErrorsNameTheTemplateAndTheFault) {
    struct Case {
        Json tree;
        const char* mustMention;
    };
    const Case cases[] = {
        {Cannon("#Body/Nothing"), "#Body/Nothing"},
        {Json::parse(R"({"name": "X", "components": [{"type": "NoSuchThing"}]})"), "NoSuchThing"},
        {Json::parse(R"({"name": "X", "components": [{"type": "Muzzle", "speed": "fast"}]})"),
         "Muzzle.speed"},
    };
    for (const auto& c : cases) {
        try {
            Engine::Templates::InstantiateJson(c.tree, nullptr, "Prefabs/Broken");
            ADD_FAILURE() << "no error for " << c.mustMention;
        } catch (const Engine::Error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Prefabs/Broken"));
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.mustMention));
        }
        EXPECT_TRUE(Engine::Scene::Current().roots().empty()) << "a failed build leaves nothing behind";
    }
}

TEST_F(TemplatesTest, MissingTemplateNamesItsPath) {
    try {
        Engine::Instantiate("Prefabs/DoesNotExist");
        FAIL();
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "Prefab not found: Prefabs/DoesNotExist");
    }
}

}  // namespace
