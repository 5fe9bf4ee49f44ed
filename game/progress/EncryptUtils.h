#pragma once

#include <string>

#include "game/progress/AesManaged.h"

namespace Project {

// The cipher of the saved records: AES under the "AesKey" and "AesIV" settings, as Base64 text.
class EncryptUtils {
public:
    static std::string Encrypt(const std::string& value);
    // Throws std::runtime_error for text that is not Base64 or does not decrypt.
    static std::string Decrypt(const std::string& encryptValue);
    // Reads the settings "Settings/Cipher" (shipped, then the player's override) on every call.
    static AesManaged GetAesManaged();

    static std::string ToBase64(const std::string& bytes);
    // Standard alphabet with padding; anything else throws std::runtime_error.
    static std::string FromBase64(const std::string& text);
};

}  // namespace Project
