#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/progress/AesManaged.h"

namespace Project {

// The cipher of the saved records: AES under the "AesKey" and "AesIV" settings, as Base64 text.
class EncryptUtils {
public:
    static std::string Encrypt(const std::string& value);
    // Throws std::runtime_error for text that is not Base64 or does not decrypt.
    static std::string Decrypt(const std::string& encryptValue);
    // The cipher of the shipped settings "Settings/Cipher", read on first use (again only when the
    // resource root changes); the player's data folder cannot override them. Throws Engine::Error
    // naming the settings when they are missing or of the wrong length.
    static const AesManaged& GetAesManaged();
    // The cipher a settings document describes, with the same checks.
    static AesManaged CipherOf(const nlohmann::ordered_json& settings);

    static std::string ToBase64(const std::string& bytes);
    // Standard alphabet with padding; anything else throws std::runtime_error.
    static std::string FromBase64(const std::string& text);
};

}  // namespace Project
