#pragma once

#include <string>
#include <unordered_map>

namespace Project {

// Pool keys "<prefix><name>", each made once: a hand-out by name builds no string.
class PrefixedKeys {
public:
    explicit PrefixedKeys(std::string prefix) : prefix(std::move(prefix)) {}

    const std::string& Of(const std::string& name) {
        auto found = keys.find(name);
        if (found == keys.end()) {
            found = keys.emplace(name, prefix + name).first;
        }
        return found->second;
    }

private:
    std::string prefix;
    std::unordered_map<std::string, std::string> keys;
};

}  // namespace Project
