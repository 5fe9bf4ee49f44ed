/*
 * Turns parsed JSON into stage, wave setting, wave structure and hand-made wave list records. Each
 * reader first insists on an object, then fills its record through small typed helpers that supply
 * a default for a missing member and throw for a wrong one. The where text is handed down with
 * every call and ReadList extends it with the item's index, so an error from deep inside a record
 * still names its place. Members that no reader asks for are ignored.
 */
#include "game/stages/StageJson.h"

#include "engine/core/Error.h"
#include "engine/core/JsonValue.h"
#include "engine/resources/Resources.h"
#include "game/data/EnumText.h"

namespace Project {

namespace {

using Json = StageJson::Json;

// The parts are joined by colons: where "A waves[2]" and field "amount" give "A waves[2]: amount:
// " and then the message.
[[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& message) {
    throw Engine::Error(where + ": " + field + ": " + message);
}

template <typename T>
T Value(const Json& value, const std::string& where, const char* key) {
    // As gives none when the JSON value does not fit T, and Mismatch words the reason for the
    // error.
    std::optional<T> read = Engine::JsonValue::As<T>(value);
    if (!read) {
        Fail(where, key, Engine::JsonValue::Mismatch<T>(value));
    }
    return *read;
}

template <typename T>
T Field(const Json& json, const char* key, T fallback, const std::string& where) {
    auto found = json.find(key);
    // An explicit null counts as missing and gives the fallback; a value of the wrong type throws
    // instead of falling back.
    if (found == json.end() || found->is_null()) {
        return fallback;
    }
    return Value<T>(*found, where, key);
}

// A member name (as the other datasets write them) or its number.
template <typename E>
E EnumOf(const Json& value, const std::string& where, const char* key) {
    std::optional<E> member;
    // The number is tried first, then the name. A value that matches no member leaves the optional
    // empty and is refused, so a mistyped kind cannot slip through as a default.
    if (auto number = Engine::JsonValue::As<std::int32_t>(value)) {
        member = EnumFromNumber<E>(*number);
    } else if (value.is_string()) {
        member = EnumParse<E>(value.get<std::string>());
    }
    if (!member) {
        Fail(where, key, "has no member " + value.dump());
    }
    return *member;
}

template <typename E>
E EnumField(const Json& json, const char* key, E fallback, const std::string& where) {
    auto found = json.find(key);
    // Only a missing member gives the fallback. Unlike in Field, an explicit null is passed on to
    // EnumOf as a value.
    return found == json.end() ? fallback : EnumOf<E>(*found, where, key);
}

const Json& ArrayField(const Json& json, const char* key, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call when the member
    // is missing. Otherwise the reference points into json, so the caller has to keep json alive
    // while using it.
    static const Json empty = Json::array();
    auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        return empty;
    }
    if (!found->is_array()) {
        Fail(where, key, "must be a list");
    }
    return *found;
}

template <typename E>
std::vector<E> EnumList(const Json& json, const char* key, const std::string& where) {
    std::vector<E> list;
    for (const auto& value : ArrayField(json, key, where)) {
        // The error names the list but not the position of the bad item, since where is passed on
        // unchanged.
        list.push_back(EnumOf<E>(value, where, key));
    }
    return list;
}

template <typename V>
V VectorField(const Json& json, const char* key, const std::string& where) {
    auto found = json.find(key);
    // A missing member means the origin, but null or a list of any other length than two is an
    // error.
    if (found == json.end()) {
        return V{0, 0};
    }
    using C = typename V::value_type;
    if (!found->is_array() || found->size() != 2) {
        Fail(where, key, "must be [x, y]");
    }
    return V{Value<C>((*found)[0], where, key), Value<C>((*found)[1], where, key)};
}

void RequireObject(const Json& json, const std::string& where) {
    // find on a JSON value that is not an object simply finds nothing, so without this check a
    // number or a list would be read as a record full of defaults.
    if (!json.is_object()) {
        throw Engine::Error(where + ": must be an object");
    }
}

WaveCustomize ReadWaveCustomize(const Json& json, const std::string& where) {
    RequireObject(json, where);
    WaveCustomize wave;
    wave.waveID = Field<std::string>(json, "waveID", "", where);
    wave.waveKind = EnumField(json, "waveKind", WaveKind::Normal, where);
    wave.amount = Field(json, "amount", 0, where);
    wave.multiplyInterval = Field(json, "multiplyInterval", 1.0f, where);
    // WaveGenerator divides the spawn interval by this value, so zero would give no usable
    // interval and a negative one would turn it negative.
    if (wave.multiplyInterval <= 0) {
        Fail(where, "multiplyInterval", "must be above 0");
    }
    return wave;
}

RandomBonusEnemy ReadBonus(const Json& json, const std::string& where) {
    RequireObject(json, where);
    RandomBonusEnemy bonus;
    bonus.enemyKind = EnumField(json, "enemyKind", EnemyKind::None, where);
    bonus.amount = Field(json, "amount", 0, where);
    bonus.randomStageSegment = EnumField(json, "randomStageSegment", StageSegment::All, where);
    bonus.isRandomWaveWithSeed = Field(json, "isRandomWaveWithSeed", true, where);
    return bonus;
}

template <typename T, typename F>
std::vector<T> ReadList(const Json& json, const char* key, const std::string& where, F read) {
    std::vector<T> list;
    const Json& items = ArrayField(json, key, where);
    for (size_t i = 0; i < items.size(); ++i) {
        // The place text grows with each level: the second enemy of the first wave is read under
        // where + " waves[0] enemies[1]". Indexes count from zero.
        list.push_back(read(items[i], where + " " + key + "[" + std::to_string(i) + "]"));
    }
    return list;
}

WaveEnemyInfo ReadEnemyInfo(const Json& json, const std::string& where) {
    RequireObject(json, where);
    WaveEnemyInfo info;
    info.kind = EnumField(json, "kind", EnemyKind::None, where);
    // The fallbacks 5 and 0.75 repeat the initial values in WaveEnemyInfo; change them together.
    info.amount = Field(json, "amount", 5, where);
    info.interval = Field(json, "interval", 0.75f, where);
    info.isEndingPhase = Field(json, "isEndingPhase", false, where);
    return info;
}

}  // namespace

std::shared_ptr<const Json> StageJson::Load(const std::string& path) {
    auto json = Engine::Resources::LoadJson(path);
    if (!json) {
        // Turns the null result into an error, so callers can dereference what Load returns
        // without a test.
        throw Engine::Error("Can't find data asset: " + path);
    }
    return json;
}

WaveSetting StageJson::ReadWaveSetting(const Json& json, const std::string& where) {
    RequireObject(json, where);
    WaveSetting s;
    s.multiplyEHP = Field(json, "multiplyEHP", 1.0f, where);
    s.multiplyES = Field(json, "multiplyES", 1.0f, where);
    // A setting without a structure counts as hand-made, and WaveGenerator::GetWaves then requires
    // the stage to name a wave list.
    s.structure = EnumField(json, "structure", StageWaveStructure::waves_manually, where);
    s.commonEnemy = EnumField(json, "commonEnemy", EnemyKind::Zenkel, where);
    s.highWaveCommonEnemies = EnumList<EnemyKind>(json, "highWaveCommonEnemies", where);
    s.eliteEnemies = EnumList<EnemyKind>(json, "eliteEnemies", where);
    s.specialEnemies = EnumList<EnemyKind>(json, "specialEnemies", where);
    s.terribleEnemies = EnumList<EnemyKind>(json, "terribleEnemies", where);
    s.miniBoss = EnumField(json, "miniBoss", EnemyKind::None, where);
    s.boss = EnumField(json, "boss", EnemyKind::None, where);
    return s;
}

WaveStructure StageJson::ReadWaveStructure(const Json& json, const std::string& where) {
    RequireObject(json, where);
    WaveStructure s;
    s.waves = ReadList<WaveCustomize>(json, "waves", where, ReadWaveCustomize);
    s.randomBonusEnemies = ReadList<RandomBonusEnemy>(json, "randomBonusEnemies", where, ReadBonus);
    // Both extreme lists may be left out. They are then empty, and the extreme difficulty plays
    // the same waves as the others.
    s.extreme_Waves = ReadList<WaveCustomize>(json, "extreme_Waves", where, ReadWaveCustomize);
    s.randomBonusEnemies_ExtremeWaves =
        ReadList<RandomBonusEnemy>(json, "randomBonusEnemies_ExtremeWaves", where, ReadBonus);
    return s;
}

WaveManualCustomize StageJson::ReadWaveManualCustomize(const Json& json, const std::string& where) {
    RequireObject(json, where);
    WaveManualCustomize list;
    list.waves = ReadList<WaveInfo>(json, "waves", where, [](const Json& item, const std::string& at) {
        // WaveInfo has no reader of its own, so the object check is made here for each item before
        // its members are looked up.
        RequireObject(item, at);
        WaveInfo info;
        info.waveKind = EnumField(item, "waveKind", WaveKind::Normal, at);
        info.enemies = ReadList<WaveEnemyInfo>(item, "enemies", at, ReadEnemyInfo);
        return info;
    });
    return list;
}

StageInfo StageJson::ReadStageInfo(const Json& json, const std::string& where) {
    RequireObject(json, where);
    StageInfo s;
    s.title = Field<std::string>(json, "title", "", where);
    s.stageId = Field<std::string>(json, "stageId", "", where);
    s.isTested = Field(json, "isTested", false, where);
    s.tutorialId = Field<std::string>(json, "tutorialId", "", where);
    s.category = EnumField(json, "category", StageCategory::Exercise, where);
    s.life = Field(json, "life", 10, where);
    s.money = Field(json, "money", 500, where);
    s.moneyBonusHardMode = Field(json, "moneyBonusHardMode", 0, where);
    s.moneyBonusExtremeMode = Field(json, "moneyBonusExtremeMode", 0, where);
    s.terrainFile = Field<std::string>(json, "terrainFile", "", where);
    s.terrainTheme = EnumField(json, "terrainTheme", TerrainTheme::Plain, where);
    s.availableTowers = EnumList<TowerBasicKind>(json, "availableTowers", where);
    s.skills = ReadList<SkillData>(json, "skills", where, [](const Json& item, const std::string& at) {
        RequireObject(item, at);
        return SkillData(EnumField(item, "skillKind", SkillKind::TomatoCart, at),
                         Field(item, "quantity", 0, at));
    });
    s.ads = Field(json, "ads", false, where);
    s.tutorial = Field(json, "tutorial", false, where);
    s.address = VectorField<glm::ivec2>(json, "address", where);
    s.cameraCenter = VectorField<glm::vec2>(json, "cameraCenter", where);
    s.cameraFirstPosition = VectorField<glm::vec2>(json, "cameraFirstPosition", where);
    s.cameraRange = VectorField<glm::vec2>(json, "cameraRange", where);
    s.cameraZoomValue = VectorField<glm::vec2>(json, "cameraZoomValue", where);
    s.IsEndlessMode = Field(json, "IsEndlessMode", false, where);
    s.IsBackDoor = Field(json, "IsBackDoor", false, where);
    s.waveManualCustomizePath = Field<std::string>(json, "waveManualCustomize", "", where);
    if (!s.waveManualCustomizePath.empty()) {
        // The list's own path is passed as where, so an error in it names that asset and not the
        // stage. The pointer returned by Load lives until the end of this statement, which keeps
        // the JSON alive while it is read.
        s.waveManualCustomize = std::make_shared<const WaveManualCustomize>(
            ReadWaveManualCustomize(*Load(s.waveManualCustomizePath), s.waveManualCustomizePath));
    }
    auto setting = json.find("waveSetting");
    // Without this member the setting keeps its initial values. A null here is not treated as
    // missing: ReadWaveSetting refuses it as no object.
    if (setting != json.end()) {
        s.waveSetting = ReadWaveSetting(*setting, where + " waveSetting");
    }
    return s;
}

}  // namespace Project
