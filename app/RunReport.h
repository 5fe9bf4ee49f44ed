#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace App {

// What a run leaves behind for whoever checks it (--report): frames run, the live screens bottom
// to top, the battle's state, and any section a game system adds. Built at exit.
class RunReport {
public:
    using Section = std::function<nlohmann::json()>;

    // A top-level entry, read when the report is built. "battle" reads null until the battle
    // adds its section (and its section may itself read null while no battle is on).
    void AddSection(const std::string& name, Section section);

    nlohmann::json Build() const;
    // False with the reason in `error` when the file cannot be written.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    std::map<std::string, Section> sections;
};

}  // namespace App
