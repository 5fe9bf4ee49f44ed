/*
 * Gathers the state at the end of a run into one JSON object and writes it to a file. Sections are
 * stored as functions and called only by Build, so they report the state at that moment, not at
 * registration.
 */
#include "app/RunReport.h"

#include <fstream>

#include "engine/core/Time.h"
#include "game/framework/ScreenLoader.h"

namespace App {

// A second section with the same name replaces the first.
void RunReport::AddSection(const std::string& name, Section section) {
    sections[name] = std::move(section);
}

nlohmann::json RunReport::Build() const {
    nlohmann::json report;
    report["frames"] = Engine::Time::frameCount;
    nlohmann::json screens = nlohmann::json::array();
    for (const auto& screen : Orvane::Core::ScreenLoader::LiveScreens()) {
        screens.push_back({{"template", screen.path}, {"sortingOrder", screen.sortingOrder}});
    }
    report["screens"] = std::move(screens);
    report["battle"] = nullptr;
    // Runs after the built-in entries, so a section named "battle" replaces the null above.
    for (const auto& [name, section] : sections) {
        report[name] = section();
    }
    return report;
}

bool RunReport::Write(const std::filesystem::path& file, std::string& error) const {
    const std::string text = Build().dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) {
        out << text;
        // Closing flushes the buffer, so a write that fails only then still shows in the check
        // below.
        out.close();
    }
    if (!out) {
        error = "cannot write the report " + file.string();
        return false;
    }
    return true;
}

}  // namespace App
