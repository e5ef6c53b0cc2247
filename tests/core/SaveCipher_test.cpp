#include "core/SaveCipher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/crypto/Crypto.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"

namespace tonepath {
namespace {

class SaveCipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty data folder, so only the shipped default setting is read.
    folder_ = std::filesystem::path(::testing::TempDir()) / (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    platform::DataFolder::SetOverride(folder_);
    platform::Settings::Reload();
    SaveCipher::UsePassPhraseTable({});
  }
  void TearDown() override {
    platform::DataFolder::SetOverride({});
    platform::Settings::Reload();
    SaveCipher::UsePassPhraseTable({});
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

TEST_F(SaveCipherTest, ShippedSettingHoldsEightCharacters) {
  const auto table = platform::Settings::Get(SaveCipher::passPhraseSetting);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), 8u);
}

TEST_F(SaveCipherTest, TwoEncryptionsOfOneTextDifferAndBothDecrypt) {
  const std::string text = "{\"saveSettingsVer\":1}";
  const std::string first = SaveCipher::EncryptToBase64(text);
  const std::string second = SaveCipher::EncryptToBase64(text);
  EXPECT_NE(first, second);
  EXPECT_EQ(SaveCipher::DecryptFromBase64(first), text);
  EXPECT_EQ(SaveCipher::DecryptFromBase64(second), text);
}

TEST_F(SaveCipherTest, StoredLengthFollowsTheBlockFormula) {
  for (std::size_t length : {1u, 15u, 16u, 17u, 31u, 32u, 100u, 1000u}) {
    const std::string text(length, 'x');
    const auto combined = platform::Crypto::Base64Decode(SaveCipher::EncryptToBase64(text));
    ASSERT_TRUE(combined.has_value());
    EXPECT_EQ(combined->size(), 48 + 16 * (1 + length / 16)) << length;
  }
  // UTF-8 length, not character count.
  const auto combined = platform::Crypto::Base64Decode(SaveCipher::EncryptToBase64("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
  EXPECT_EQ(combined->size(), 48u + 32u);
}

TEST_F(SaveCipherTest, EmptyInputs) {
  EXPECT_EQ(SaveCipher::DecryptFromBase64(""), "");
  EXPECT_THROW(SaveCipher::EncryptToBase64(""), std::invalid_argument);
  EXPECT_THROW(SaveCipher::Encrypt(""), std::invalid_argument);
  EXPECT_THROW(SaveCipher::Decrypt({}), std::invalid_argument);
}

TEST_F(SaveCipherTest, DamagedRecordsRaiseErrors) {
  const auto combined = SaveCipher::Encrypt("{\"SCV\":1}");
  auto stored = [](platform::Bytes bytes) { return platform::Crypto::Base64Encode(bytes); };

  platform::Bytes short47(combined.begin(), combined.begin() + 47);
  platform::Bytes lastAltered = combined;
  lastAltered.back() ^= 0x5a;
  platform::Bytes notWholeBlocks = combined;
  notWholeBlocks.pop_back();
  platform::Bytes headerOnly(combined.begin(), combined.begin() + 48);

  for (const auto& bytes : {short47, lastAltered, notWholeBlocks, headerOnly}) {
    EXPECT_ANY_THROW(SaveCipher::DecryptFromBase64(stored(bytes))) << bytes.size();
  }
  EXPECT_ANY_THROW(SaveCipher::DecryptFromBase64("not base64 at all!"));
}

TEST_F(SaveCipherTest, AnotherPassPhraseCannotReadTheRecord) {
  const std::string stored = SaveCipher::EncryptToBase64("{\"SLV\":1}");
  SaveCipher::UsePassPhraseTable("zzzzzzzz");
  std::string read;
  try {
    read = SaveCipher::DecryptFromBase64(stored);
  } catch (const std::exception&) {
  }
  EXPECT_NE(read, "{\"SLV\":1}");
  SaveCipher::UsePassPhraseTable({});
  EXPECT_EQ(SaveCipher::DecryptFromBase64(stored), "{\"SLV\":1}");
}

TEST_F(SaveCipherTest, APlayerSettingOverridesTheShippedTable) {
  const std::string stored = SaveCipher::EncryptToBase64("{\"SLV\":1}");
  std::filesystem::create_directories(folder_);
  {
    std::FILE* file = std::fopen((folder_ / "settings.json").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("{\"saveCipherPassPhraseTable\":\"12345678\"}", file);
    std::fclose(file);
  }
  platform::Settings::Reload();
  SaveCipher::UsePassPhraseTable({});
  EXPECT_EQ(platform::Settings::Get(SaveCipher::passPhraseSetting), "12345678");
  const std::string mine = SaveCipher::EncryptToBase64("{\"SLV\":1}");
  EXPECT_EQ(SaveCipher::DecryptFromBase64(mine), "{\"SLV\":1}");
  EXPECT_ANY_THROW({
    if (SaveCipher::DecryptFromBase64(stored) != "{\"SLV\":1}") throw std::runtime_error("unreadable");
  });
}

TEST_F(SaveCipherTest, MissingOrMalformedTableRefusesToEncrypt) {
  SaveCipher::UsePassPhraseTable("short");
  EXPECT_THROW(SaveCipher::EncryptToBase64("{}"), std::runtime_error);
}

TEST_F(SaveCipherTest, LeadingByteOrderMarkIsDropped) {
  EXPECT_EQ(SaveCipher::DecryptFromBase64(SaveCipher::EncryptToBase64("\xEF\xBB\xBF{}")), "{}");
}

}  // namespace
}  // namespace tonepath
