// Saved records as the store holds them: Base64 text, decrypted, parsed and read into each record
// type. The same bytes are also read as plain JSON, so the record readers see more than the cipher
// lets through. Every fault must come back as an exception.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/progress/DebugData.h"
#include "game/progress/EncryptUtils.h"
#include "game/progress/EnemyRecordData.h"
#include "game/progress/GamePlayerData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PreferenceData.h"
#include "game/progress/StageRecordData.h"

namespace {

void ReadRecords(const std::string& text) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const std::exception&) {
        return;
    }
    auto attempt = [&json](auto read) {
        try {
            read(json);
        } catch (const std::exception&) {
        }
    };
    attempt([](const auto& j) { Project::LocalData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::PlayerData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::GamePlayerData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::PreferenceData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::StageRecordData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::EnemyRecordData::FromJson(j).ToJson().dump(); });
    attempt([](const auto& j) { Project::DebugData::FromJson(j).ToJson().dump(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    try {
        ReadRecords(Project::EncryptUtils::Decrypt(input));
    } catch (const std::exception&) {
    }
    ReadRecords(input);
    return 0;
}
