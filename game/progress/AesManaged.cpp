/*
 * Encrypts and decrypts byte strings through OpenSSL. Both directions share Transform, which runs
 * set-up, update and final in that order on a context made for the call, so only the key and
 * vector last between calls.
 */
#include "game/progress/AesManaged.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Error.h"

namespace Project {
namespace {

std::string OpenSslFault(const char* step) {
    // Reports the oldest queued error and drops the rest, so a later failure does not show a stale
    // reason.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    char reason[256] = "unknown error";
    if (code != 0) {
        ERR_error_string_n(code, reason, sizeof reason);
    }
    return std::string("AES ") + step + " failed: " + reason;
}

}  // namespace

AesManaged::AesManaged(std::string key, std::string iv) : key(std::move(key)), iv(std::move(iv)) {
    // The parameters hide the members and have been moved from, so this-> is needed to measure the
    // stored values.
    if (this->key.size() != KeySize / 8) {
        throw Engine::Error("AesKey must be 32 characters");
    }
    if (this->iv.size() != BlockSize / 8) {
        throw Engine::Error("AesIV must be 16 characters");
    }
}

std::string AesManaged::Encrypt(const std::string& plain) const {
    return Transform(plain, true);
}

std::string AesManaged::Decrypt(const std::string& cipher) const {
    return Transform(cipher, false);
}

std::string AesManaged::Transform(const std::string& input, bool encrypt) const {
    // The smart pointer frees the context on every path, the throwing ones included.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    if (!context) {
        throw std::runtime_error(OpenSslFault("context"));
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 1) != 1) {
        throw std::runtime_error(OpenSslFault("set-up"));
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes in give 32 out, 5 give
    // 16, and empty input gives 16.
    std::string output(input.size() + BlockSize / 8, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        throw std::runtime_error(OpenSslFault(encrypt ? "encryption" : "decryption"));
    }
    int last = 0;
    // Writes the last block after the bytes already written; when decrypting, this is where the
    // padding is checked.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        throw std::runtime_error(
            OpenSslFault(encrypt ? "encryption" : "decryption (wrong key or bad padding)"));
    }
    // Cuts the spare room down to the bytes really produced.
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace Project
