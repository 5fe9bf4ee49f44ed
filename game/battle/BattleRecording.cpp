/*
 * Writes a battle recording to JSON text and reads it back, refusing text whose fields are
 * missing, of the wrong type or out of range. Load reads the file and hands its text to Parse,
 * which checks kind, format version and game version before the rest of the header and then each
 * command, and stops at the first failure. The errors of Parse are phrased to follow a file name,
 * and Load puts the path in front of them. Save writes what ToJson builds, under the same keys
 * that Parse asks for.
 */
#include "game/battle/BattleRecording.h"

#include <fstream>
#include <sstream>

#include "game/data/GameVersion.h"

namespace Project {

namespace {
using Json = nlohmann::json;

// The value at `key` of the wanted type, or false with `error` naming the key.
template <class T>
bool Field(const Json& object, const char* key, T& out, std::string& error, const std::string& where = "") {
    // Looking the key up first keeps a missing value apart from one of the wrong type, so each
    // gets its own message. On failure `out` may stay at its default, so callers stop at the first
    // false.
    const auto found = object.find(key);
    if (found == object.end()) {
        error = "it has no \"" + std::string(key) + "\"" + where;
        return false;
    }
    try {
        // The library converts between number types, so 3.0 is accepted for an integer; text where
        // a number is wanted throws and ends in the message below.
        out = found->get<T>();
    } catch (const Json::exception&) {
        error = "its \"" + std::string(key) + "\"" + where + " has the wrong type";
        return false;
    }
    return true;
}
}  // namespace

nlohmann::ordered_json BattleRecording::ToJson() const {
    nlohmann::ordered_json json;
    json["format"] = format;
    json["formatVersion"] = formatVersion;
    json["gameVersion"] = gameVersion;
    json["stage"] = stage;
    json["difficulty"] = difficulty;
    json["seed"] = seed;
    // The reference points into `json`, whose members sit in a vector, so the list has to be
    // filled before the next key is added and may move it.
    auto& list = json["commands"] = nlohmann::ordered_json::array();
    for (const Command& command : commands) {
        list.push_back({{"step", command.step}, {"command", command.name}, {"arguments", command.arguments}});
    }
    json["steps"] = steps;
    json["stateHash"] = stateHash;
    return json;
}

std::optional<BattleRecording> BattleRecording::Parse(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: broken text gives a discarded value, caught by the
    // test below.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    std::string kind;
    int version = 0;
    if (!Field(json, "format", kind, error)) {
        return std::nullopt;
    }
    if (kind != format) {
        error = "it is a \"" + kind + "\" file, not a \"" + format + "\"";
        return std::nullopt;
    }
    if (!Field(json, "formatVersion", version, error)) {
        return std::nullopt;
    }
    if (version != formatVersion) {
        error = "it has format version " + std::to_string(version) + "; this game reads version " +
                std::to_string(formatVersion);
        return std::nullopt;
    }
    BattleRecording recording;
    if (!Field(json, "gameVersion", recording.gameVersion, error)) {
        return std::nullopt;
    }
    // The versions are compared as whole strings, so the slightest difference refuses the
    // recording.
    if (recording.gameVersion != GameVersion()) {
        error = "it was recorded by game version " + recording.gameVersion + ", and this is version " +
                GameVersion() + "; battles of another version need not play the same";
        return std::nullopt;
    }
    // Taken as raw JSON first, so that each command can be checked alone and named by its position
    // in the error.
    Json commands;
    if (!Field(json, "stage", recording.stage, error) ||
        !Field(json, "difficulty", recording.difficulty, error) ||
        !Field(json, "seed", recording.seed, error) || !Field(json, "steps", recording.steps, error) ||
        !Field(json, "stateHash", recording.stateHash, error) || !Field(json, "commands", commands, error)) {
        return std::nullopt;
    }
    if (!commands.is_array()) {
        error = "its \"commands\" is not a list";
        return std::nullopt;
    }
    // Starting at 0 also refuses negative steps. Equal steps are allowed, since one step can hold
    // several commands: with an end at step 8, the steps 5, 5, 8 pass, while 5, 4 and 5, 9 are
    // refused. The replay walks the list once from front to back and relies on this order.
    long long previous = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const std::string where = " in command " + std::to_string(i + 1);
        Command command;
        if (!commands[i].is_object()) {
            error = "command " + std::to_string(i + 1) + " is not an object";
            return std::nullopt;
        }
        if (!Field(commands[i], "step", command.step, error, where) ||
            !Field(commands[i], "command", command.name, error, where) ||
            !Field(commands[i], "arguments", command.arguments, error, where)) {
            return std::nullopt;
        }
        if (command.step < previous || command.step > recording.steps) {
            error = "command " + std::to_string(i + 1) + " is at step " + std::to_string(command.step) +
                    ", out of order or past the end (step " + std::to_string(recording.steps) + ")";
            return std::nullopt;
        }
        previous = command.step;
        recording.commands.push_back(std::move(command));
    }
    return recording;
}

std::optional<BattleRecording> BattleRecording::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the recording '" + path + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto recording = Parse(text.str(), error);
    if (!recording) {
        error = "the recording '" + path + "' is refused: " + error;
    }
    return recording;
}

bool BattleRecording::Save(const std::string& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A file that failed to open ignores this output and stays failed, so the one test below
    // covers the opening too.
    file << ToJson().dump(2) << "\n";
    if (!file) {
        error = "cannot write the recording '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace Project
