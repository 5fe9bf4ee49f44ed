/*
 * Gives a test its own empty data folder and records what the engine logs while the object lives.
 * The constructor points the engine at the folder and installs a log sink; the destructor puts the
 * old sink back and deletes the folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

// A fresh data folder for one test, removed afterwards, with the log captured.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zenkel-data-XXXXXX").string();
        path = mkdtemp(pattern.data());
        Engine::DataFolder::SetPath(path);
        Engine::Log::SetEnabled(true);
        // The sink holds this object's address, so the object must stay where it is until the
        // destructor replaces the sink.
        previousSink = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view message) {
            log.push_back({level, std::string(message)});
        });
    }
    ~TempDataFolder() {
        Engine::Log::SetSink(previousSink);
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, error);
    }

    bool Logged(Engine::LogLevel level, const std::string& part) const {
        for (const auto& [entryLevel, message] : log) {
            if (entryLevel == level && message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // A file that cannot be opened reads as empty text.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path path;
    std::vector<std::pair<Engine::LogLevel, std::string>> log;

private:
    Engine::Log::Sink previousSink;
};
