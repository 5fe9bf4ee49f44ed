#include "game/progress/EncryptUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/progress/LocalData.h"
#include "tests/engine/storage/TempDataFolder.h"

using Project::EncryptUtils;

namespace {

// Computed once with the shipped key and IV:
//   printf '%s' "$FRESH_LOCAL_DATA" | openssl enc -aes-256-cbc -K <hex of AesKey> -iv <hex of AesIV> -base64
//   -A
constexpr const char* FreshLocalDataCipherText =
    "+A6Y4w2hBPBFNFeOz6l2HHpq05TC/"
    "0uH++cIXgZmrlP66ekAHfy+7H7bZP0PjX1L0iHbjayLLsigK1Udct3RPmNylQiXfzHQG1ifbQlxT7mPQM"
    "tt+qIE3AXSvw9nDTGVce7n3Xt+SHw1Ng1b7IfH7VPBl3yjIl2i8aDhAmY8u1nDQ4EWrAvAxOD4Mc0uvD6eBlV4HlAgX/"
    "qM+cq0qJa4NqLIoiapb"
    "kzpt8GP6N1MJ1xJbErjWKnjIyJb523Gcdcf";

void OverrideCipher(const TempDataFolder& folder, const std::string& json) {
    TempDataFolder::WriteFile(folder.path / "Settings" / "Cipher.json", json);
}

}  // namespace

class EncryptUtilsTest : public ::testing::Test {
protected:
    TempDataFolder folder;
};

TEST_F(EncryptUtilsTest, FreshLocalDataMatchesTheOpenSslCommandLine) {
    const std::string plain = Project::LocalData().ToJson().dump();
    EXPECT_EQ(EncryptUtils::Encrypt(plain), FreshLocalDataCipherText);
    EXPECT_EQ(EncryptUtils::Decrypt(FreshLocalDataCipherText), plain);
}

TEST_F(EncryptUtilsTest, RoundTripsAndIsDeterministic) {
    for (const std::string& text : std::vector<std::string>{
             "", "a", "exactly sixteen!", "{\"hero\":\"Ünïcode ✓\"}", std::string(1000, 'z')}) {
        const std::string once = EncryptUtils::Encrypt(text);
        EXPECT_EQ(EncryptUtils::Encrypt(text), once);
        EXPECT_EQ(EncryptUtils::Decrypt(once), text);
        EXPECT_EQ(once.size() % 4, 0u);
    }
}

TEST_F(EncryptUtilsTest, RefusesTextThatIsNotBase64OrDoesNotDecrypt) {
    const std::string otherKey = [&] {
        OverrideCipher(folder, R"({"AesKey":"00000000000000000000000000000000"})");
        const std::string cipher = EncryptUtils::Encrypt("{\"a\":1}");
        std::filesystem::remove(folder.path / "Settings" / "Cipher.json");
        return cipher;
    }();
    for (const std::string& bad :
         {std::string("not base64!"), std::string("abc"), std::string("ab=c"), std::string("===="),
          EncryptUtils::ToBase64("short"), EncryptUtils::ToBase64("sixteen bytes!!!"), otherKey}) {
        EXPECT_THROW(EncryptUtils::Decrypt(bad), std::runtime_error) << bad;
    }
}

TEST_F(EncryptUtilsTest, Base64UsesTheStandardAlphabetWithPadding) {
    EXPECT_EQ(EncryptUtils::ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(EncryptUtils::FromBase64("+/8="), "\xfb\xff");
    EXPECT_EQ(EncryptUtils::FromBase64("YWI="), "ab");
    EXPECT_EQ(EncryptUtils::FromBase64(""), "");
}

TEST_F(EncryptUtilsTest, PlayerSettingsOverrideTheShippedCipher) {
    const std::string shipped = EncryptUtils::Encrypt("x");
    OverrideCipher(folder, R"({"AesIV":"0123456789abcdef"})");
    EXPECT_NE(EncryptUtils::Encrypt("x"), shipped);

    OverrideCipher(folder, "{broken");
    EXPECT_EQ(EncryptUtils::Encrypt("x"), shipped);
    EXPECT_TRUE(folder.Logged(Engine::LogLevel::Error, "Ignoring local settings"));

    OverrideCipher(folder, R"({"AesKey":"too short"})");
    EXPECT_THROW(EncryptUtils::Encrypt("x"), Engine::Error);
}
