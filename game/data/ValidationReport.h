#pragma once

#include <string>
#include <vector>

namespace Project {

// Collects the problems found by the asset checks; each names the asset path and the record.
class ValidationReport {
public:
    void Problem(const std::string& assetPath, const std::string& record, const std::string& message);

    bool Ok() const { return problems.empty(); }
    const std::vector<std::string>& Problems() const { return problems; }

private:
    std::vector<std::string> problems;
};

}  // namespace Project
