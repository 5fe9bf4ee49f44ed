/*
 * Pins the encryption of saved text, AES-256 in CBC mode wrapped in Base64, so that existing saves
 * stay readable. A fixed reference text guards both directions, round trips cover different
 * lengths, and refusal tests feed text that fails at decoding or at decryption. Other tests build
 * ciphers from explicit settings through CipherOf, where the lengths of key and IV are checked.
 */
#include "game/progress/EncryptUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/progress/LocalData.h"
#include "tests/engine/storage/TempDataFolder.h"

using Project::EncryptUtils;

namespace {

// Computed once with the shipped key and IV (the empty text gives "6kPWpPcC9LPRfkvQ45X4NQ=="):
//   printf '%s' "$FRESH_LOCAL_DATA" | openssl enc -aes-256-cbc -K <hex of AesKey> -iv <hex of AesIV> -base64
//   -A
constexpr const char* FreshLocalDataCipherText =
    "+A6Y4w2hBPBFNFeOz6l2HHpq05TC/"
    "0uH++cIXgZmrlP66ekAHfy+7H7bZP0PjX1L0iHbjayLLsigK1Udct3RPmNylQiXfzHQG1ifbQlxT7mPQM"
    "tt+qIE3AXSvw9nDTGVce7n3Xt+SHw1Ng1b7IfH7VPBl3yjIl2i8aDhAmY8u1nDQ4EWrAvAxOD4Mc0uvD6eBlV4HlAgX/"
    "qM+cq0qJa4NqLIoiapb"
    "kzpt8GP6N1MJ1xJbErjWKnjIyJb523Gcdcf";

// Places a file in the temporary data folder under the relative path of the cipher settings, where
// a lookup in that folder would find it.
void OverrideCipher(const TempDataFolder& folder, const std::string& json) {
    TempDataFolder::WriteFile(folder.path / "Settings" / "Cipher.json", json);
}

nlohmann::ordered_json Settings(const std::string& key, const std::string& iv) {
    return {{"AesKey", key}, {"AesIV", iv}};
}

}  // namespace

class EncryptUtilsTest : public ::testing::Test {
protected:
    TempDataFolder folder;
};

TEST_F(EncryptUtilsTest, FreshLocalDataMatchesTheOpenSslCommandLine) {
    // The reference depends on the JSON layout as well as on the cipher: adding, renaming or
    // reordering a field of the default record fails here even if the encryption is untouched.
    const std::string plain = Project::LocalData().ToJson().dump();
    EXPECT_EQ(EncryptUtils::Encrypt(plain), FreshLocalDataCipherText);
    EXPECT_EQ(EncryptUtils::Decrypt(FreshLocalDataCipherText), plain);
}

TEST_F(EncryptUtilsTest, RoundTripsAndIsDeterministic) {
    // Lengths around the 16-byte block matter because padding is always added: one byte fills up
    // to 16, which is 24 Base64 characters, while exactly 16 bytes grow to 32, which is 44
    // characters.
    for (const std::string& text : std::vector<std::string>{
             "", "a", "exactly sixteen!", "{\"hero\":\"Ünïcode ✓\"}", std::string(1000, 'z')}) {
        const std::string once = EncryptUtils::Encrypt(text);
        EXPECT_EQ(EncryptUtils::Encrypt(text), once);
        EXPECT_EQ(EncryptUtils::Decrypt(once), text);
        EXPECT_EQ(once.size() % 4, 0u);
    }
}

TEST_F(EncryptUtilsTest, RefusesTextThatIsNotBase64OrDoesNotDecrypt) {
    // Well-formed Base64 over whole blocks but made with another key, so it passes decoding and
    // has to be refused by the decryption itself.
    const std::string otherKey = EncryptUtils::ToBase64(
        EncryptUtils::CipherOf(Settings(std::string(32, '0'), "Mu3Ze7Pw1Ck5Vn9S")).Encrypt("{\"a\":1}"));
    // "abc" is not a multiple of four characters, "ab=c" has padding in the middle, and "short"
    // decodes properly but to 5 bytes, which is not a whole block.
    for (const std::string& bad :
         {std::string("not base64!"), std::string("abc"), std::string("ab=c"), std::string("===="),
          EncryptUtils::ToBase64("short"), EncryptUtils::ToBase64("sixteen bytes!!!"), otherKey}) {
        EXPECT_THROW(EncryptUtils::Decrypt(bad), std::runtime_error) << bad;
    }
}

TEST_F(EncryptUtilsTest, Base64UsesTheStandardAlphabetWithPadding) {
    // The bits of FB FF split into 62, 63 and 60, giving "+", "/" and "8". The first two are the
    // characters in which the URL-safe alphabet differs.
    EXPECT_EQ(EncryptUtils::ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(EncryptUtils::FromBase64("+/8="), "\xfb\xff");
    EXPECT_EQ(EncryptUtils::FromBase64("YWI="), "ab");
    EXPECT_EQ(EncryptUtils::FromBase64(""), "");
}

TEST_F(EncryptUtilsTest, ThePlayersFolderCannotChangeTheCipher) {
    // A valid but different IV, a key of the wrong length and broken JSON: the first would change
    // the output and the others would raise errors if this folder were consulted.
    for (const char* local : {R"({"AesIV":"0123456789abcdef"})", R"({"AesKey":"too short"})", "{broken"}) {
        OverrideCipher(folder, local);
        EXPECT_EQ(EncryptUtils::Encrypt(""), "6kPWpPcC9LPRfkvQ45X4NQ==") << local;
        EXPECT_EQ(EncryptUtils::Decrypt(FreshLocalDataCipherText), Project::LocalData().ToJson().dump())
            << local;
    }
}

TEST_F(EncryptUtilsTest, CipherSettingsOfTheWrongLengthAreAClearError) {
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    EXPECT_NO_THROW(EncryptUtils::CipherOf(Settings(key, iv)));
    // The bad keys have 9 and 33 characters and the bad IV has 17, so both sides of the limit are
    // tried for the key. A number in place of text is reported as a missing setting.
    const std::pair<nlohmann::ordered_json, const char*> cases[] = {
        {Settings("too short", iv), "Settings/Cipher: AesKey must be 32 characters"},
        {Settings(key + "x", iv), "Settings/Cipher: AesKey must be 32 characters"},
        {Settings(key, "0123456789abcdefg"), "Settings/Cipher: AesIV must be 16 characters"},
        {{{"AesKey", key}}, "Missing setting: Settings/Cipher AesIV"},
        {{{"AesKey", 5}, {"AesIV", iv}}, "Missing setting: Settings/Cipher AesKey"},
    };
    for (const auto& [settings, message] : cases) {
        try {
            EncryptUtils::CipherOf(settings);
            // Reached when CipherOf accepts the settings; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << settings.dump();
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), ::testing::StartsWith(message));
        }
    }
}
