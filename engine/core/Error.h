#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Raised for data and template faults; the message is the fixed text a player or author sees.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
