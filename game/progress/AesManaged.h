#pragma once

#include <string>

namespace Project {

// AES-256-CBC with PKCS#7 padding under one key and initialisation vector.
class AesManaged {
public:
    static constexpr int KeySize = 256;
    static constexpr int BlockSize = 128;

    // Throws Engine::Error when the key is not 32 bytes or the vector not 16.
    AesManaged(std::string key, std::string iv);

    std::string Encrypt(const std::string& plain) const;
    // Throws std::runtime_error on a wrong key, bad padding or a length that is not whole blocks.
    std::string Decrypt(const std::string& cipher) const;

private:
    std::string Transform(const std::string& input, bool encrypt) const;

    std::string key;
    std::string iv;
};

}  // namespace Project
