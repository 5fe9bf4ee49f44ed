/*
 * Formats problems as "path [record]: message" and keeps them in order; an empty record drops the
 * brackets.
 */
#include "game/data/ValidationReport.h"

namespace Project {

void ValidationReport::Problem(const std::string& assetPath, const std::string& record,
                               const std::string& message) {
    std::string line = assetPath;
    if (!record.empty()) {
        line += " [" + record + "]";
    }
    problems.push_back(line + ": " + message);
}

}  // namespace Project
