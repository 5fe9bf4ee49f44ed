/*
 * Turns text into AES-encrypted Base64 and back. Encrypt runs the cipher first and the encoding
 * second, and Decrypt undoes them in reverse order. Both take their cipher from GetAesManaged,
 * which builds it through CipherOf and keeps it in static storage between calls. The Base64 half
 * rests on OpenSSL's block functions, with a strict check of the text before decoding.
 */
#include "game/progress/EncryptUtils.h"

#include <openssl/evp.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsFile.h"

namespace Project {
namespace {

constexpr const char* kSettings = "Settings/Cipher";

size_t PaddingOf(const std::string& text) {
    size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    return padding;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsBase64Text(const std::string& text) {
    const size_t padding = PaddingOf(text);
    // Four characters carry three bytes, so at most two '=' can end a text: "QQ==" passes, while
    // "Q===" and "QQ=" are refused.
    if (text.size() % 4 != 0 || padding > 2) {
        return false;
    }
    for (size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Char(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string EncryptUtils::Encrypt(const std::string& value) {
    return ToBase64(GetAesManaged().Encrypt(value));
}

std::string EncryptUtils::Decrypt(const std::string& encryptValue) {
    return GetAesManaged().Decrypt(FromBase64(encryptValue));
}

const AesManaged& EncryptUtils::GetAesManaged() {
    static std::optional<AesManaged> cipher;
    static std::filesystem::path readFrom;
    if (!cipher || readFrom != Engine::Resources::Root()) {
        // Emptied before loading, so a failure below leaves no cipher behind and the next call
        // reads the settings again.
        cipher.reset();
        const auto settings = Engine::Resources::LoadJson(kSettings);
        cipher = CipherOf(settings ? *settings : nlohmann::ordered_json::object());
        readFrom = Engine::Resources::Root();
    }
    return *cipher;
}

AesManaged EncryptUtils::CipherOf(const nlohmann::ordered_json& settings) {
    const std::string key = Engine::SettingsFile::Text(settings, "Cipher", "AesKey");
    const std::string iv = Engine::SettingsFile::Text(settings, "Cipher", "AesIV");
    try {
        return AesManaged(key, iv);
    } catch (const Engine::Error& fault) {
        throw Engine::Error(std::string(kSettings) + ": " + fault.what() +
                            "; saved records cannot be read or written without it");
    }
}

std::string EncryptUtils::ToBase64(const std::string& bytes) {
    // Each started group of three bytes gives four characters, plus one for the terminating zero
    // that EVP_EncodeBlock writes: 4 bytes need 8 + 1 = 9. The resize below drops the terminator.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    if (length < 0) {
        throw std::runtime_error("Base64 encoding failed");
    }
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string EncryptUtils::FromBase64(const std::string& text) {
    // EVP_DecodeBlock trims whitespace at both ends by itself, so the strict check has to come
    // first.
    if (!IsBase64Text(text)) {
        throw std::runtime_error("Not Base64 text");
    }
    // Three bytes for every four characters: "QQ==" decodes into 3 bytes, and its two '=' then cut
    // that to the single byte "A".
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (length < 0) {
        throw std::runtime_error("Not Base64 text");
    }
    // The decoder counts padding as zero bytes.
    bytes.resize(static_cast<size_t>(length) - PaddingOf(text));
    return bytes;
}

}  // namespace Project
