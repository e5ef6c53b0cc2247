/*
 * Checks that saved texts survive encryption and decryption, that the stored bytes have the
 * expected layout, and that damaged records raise errors. A record carries its own 16-byte iv and
 * 32-byte salt ahead of the ciphertext, so reading it needs only the pass phrase table. That table
 * comes from the settings unless UsePassPhraseTable replaces it. These are shared between tests,
 * so the fixture resets the data folder, the settings and the table, in that order, before and
 * after each test.
 */
#include "core/SaveCipher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/crypto/Crypto.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Settings.h"

namespace tonepath {
namespace {

// Runs one of this test's own fixed command lines; its standard output, or nullopt when it fails.
std::optional<std::string> RunCommand(const std::string& command) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // pclose waits for the command and returns its status; output gathered before a failure is
  // thrown away.
  if (::pclose(pipe) != 0) return std::nullopt;
  return out;
}

std::string Hex(const platform::Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) hex += {digits[b >> 4], digits[b & 15]};
  return hex;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
  // The iv or the salt changes with each call, so equal texts cannot be recognised by comparing
  // their stored strings.
  EXPECT_NE(first, second);
  EXPECT_EQ(SaveCipher::DecryptFromBase64(first), text);
  EXPECT_EQ(SaveCipher::DecryptFromBase64(second), text);
}

TEST_F(SaveCipherTest, StoredLengthFollowsTheBlockFormula) {
  // PKCS#7 padding adds 1 to 16 bytes, so a text that fills its blocks gains another one: 15 bytes
  // are stored as 48 + 16 = 64, 16 bytes as 48 + 32 = 80.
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
  // The base64 form takes an empty value as an empty text; the byte form throws, as an empty
  // record has no iv or salt.
  EXPECT_EQ(SaveCipher::DecryptFromBase64(""), "");
  EXPECT_THROW(SaveCipher::EncryptToBase64(""), std::invalid_argument);
  EXPECT_THROW(SaveCipher::Encrypt(""), std::invalid_argument);
  EXPECT_THROW(SaveCipher::Decrypt({}), std::invalid_argument);
}

TEST_F(SaveCipherTest, DamagedRecordsRaiseErrors) {
  const auto combined = SaveCipher::Encrypt("{\"SCV\":1}");
  auto stored = [](platform::Bytes bytes) { return platform::Crypto::Base64Encode(bytes); };

  platform::Bytes short47(combined.begin(), combined.begin() + 47);
  // The text is one block, so the initialisation vector's last byte gives the padding byte: altered, it
  // always yields a padding that cannot be (7 ^ 0x5a). An altered cipher byte would decrypt to noise,
  // which ends in a valid padding about once in 256 runs.
  platform::Bytes paddingAltered = combined;
  // In CBC the iv is XORed onto the first decrypted block, so this changes the last plain byte.
  // The 9-byte text is padded with seven bytes of value 7, and 7 ^ 0x5a = 93 exceeds the block
  // size of 16.
  paddingAltered[15] ^= 0x5a;
  platform::Bytes notWholeBlocks = combined;
  notWholeBlocks.pop_back();
  platform::Bytes headerOnly(combined.begin(), combined.begin() + 48);

  // All four are encoded as valid base64, so the error has to come from the record itself. The
  // sizes 47, 64, 63 and 48 tell which one failed.
  for (const auto& bytes : {short47, paddingAltered, notWholeBlocks, headerOnly}) {
    EXPECT_ANY_THROW(SaveCipher::DecryptFromBase64(stored(bytes))) << bytes.size();
  }
  EXPECT_ANY_THROW(SaveCipher::DecryptFromBase64("not base64 at all!"));
}

TEST_F(SaveCipherTest, AnotherPassPhraseCannotReadTheRecord) {
  const std::string stored = SaveCipher::EncryptToBase64("{\"SLV\":1}");
  SaveCipher::UsePassPhraseTable("zzzzzzzz");
  // Stays empty if decryption throws. A wrong key can also yield noise whose padding happens to be
  // valid, so the test asks only that the text is not the original.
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
  // The file was written after SetUp read the settings, so they are read again first; then the
  // table is reset to pick up the new value.
  platform::Settings::Reload();
  SaveCipher::UsePassPhraseTable({});
  EXPECT_EQ(platform::Settings::Get(SaveCipher::passPhraseSetting), "12345678");
  const std::string mine = SaveCipher::EncryptToBase64("{\"SLV\":1}");
  EXPECT_EQ(SaveCipher::DecryptFromBase64(mine), "{\"SLV\":1}");
  // Noise that passes the padding check would not throw by itself, so a wrong text is turned into
  // an exception and either outcome counts.
  EXPECT_ANY_THROW({
    if (SaveCipher::DecryptFromBase64(stored) != "{\"SLV\":1}") throw std::runtime_error("unreadable");
  });
}

TEST_F(SaveCipherTest, MissingOrMalformedTableRefusesToEncrypt) {
  SaveCipher::UsePassPhraseTable("short");
  // The length is checked when the table is used: setting five characters raises nothing,
  // encrypting with them does.
  EXPECT_THROW(SaveCipher::EncryptToBase64("{}"), std::runtime_error);
}

// The stored form rebuilt with nothing but the openssl command line: PBKDF2-HMAC-SHA1 over the pass
// phrase (the table four times), 200 iterations, a 16-byte key; AES-128-CBC with PKCS#7; then
// base64(iv | salt | ciphertext). Records go both ways between it and the game.
TEST_F(SaveCipherTest, MatchesRecordsMadeWithTheOpensslCommandLine) {
  if (!RunCommand("openssl version >/dev/null 2>&1")) GTEST_SKIP() << "no openssl command on this machine";
  const std::string table = "k3Yt4bLe";  // this test's own table, not the shipped one
  SaveCipher::UsePassPhraseTable(table);
  // Goes into a shell command without quotes, so the table must hold no characters special to the
  // shell.
  const std::string phrase = table + table + table + table;
  const std::string text = "{\"soundEnabled\":true,\"soundVolume\":0.95,\"note\":\"\xC3\xA9t\xC3\xA9\"}";
  std::filesystem::create_directories(folder_);
  const std::string dir = folder_.string();
  auto key = [&phrase](const std::string& saltHex) {
    // The command prints hex pairs with separators, and the loop below keeps only the digits. A
    // failed command leaves the key empty, which the length check after the call catches.
    const std::string out = RunCommand("openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:" + phrase +
                                       " -kdfopt hexsalt:" + saltHex + " -kdfopt iter:200 PBKDF2")
                                .value_or("");
    std::string hex;
    for (char c : out) {
      if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return hex;
  };

  platform::Bytes iv, salt;
  // Both patterns stay within a byte, 3 up to 108 here and 255 down to 100 for the salt.
  for (int i = 0; i < 16; ++i) iv.push_back(static_cast<std::uint8_t>(i * 7 + 3));
  for (int i = 0; i < 32; ++i) salt.push_back(static_cast<std::uint8_t>(255 - i * 5));
  const std::string theirKey = key(Hex(salt));
  ASSERT_EQ(theirKey.size(), 32u);
  WriteFile(folder_ / "plain.txt", text);
  WriteFile(folder_ / "head.bin", std::string(iv.begin(), iv.end()) + std::string(salt.begin(), salt.end()));
  // -K passes the key itself, so openssl adds no salt header of its own; head.bin supplies the iv
  // and salt in front.
  const auto theirs = RunCommand("cd '" + dir + "' && openssl enc -aes-128-cbc -K " + theirKey + " -iv " +
                                 Hex(iv) + " -in plain.txt -out body.bin && cat head.bin body.bin | openssl base64 -A");
  ASSERT_TRUE(theirs.has_value());
  EXPECT_EQ(SaveCipher::DecryptFromBase64(*theirs), text);

  WriteFile(folder_ / "mine.b64", SaveCipher::EncryptToBase64(text));
  ASSERT_TRUE(RunCommand("cd '" + dir + "' && openssl base64 -d -A -in mine.b64 -out mine.bin").has_value());
  const std::string mine = ReadFile(folder_ / "mine.bin");
  // Needed before the slices below, which take the 48 header bytes without checking the size.
  ASSERT_GT(mine.size(), 48u);
  WriteFile(folder_ / "mine_body.bin", mine.substr(48));
  const platform::Bytes mineIv(mine.begin(), mine.begin() + 16);
  const platform::Bytes mineSalt(mine.begin() + 16, mine.begin() + 48);
  EXPECT_EQ(RunCommand("cd '" + dir + "' && openssl enc -d -aes-128-cbc -K " + key(Hex(mineSalt)) + " -iv " +
                       Hex(mineIv) + " -in mine_body.bin"),
            text);
}

TEST_F(SaveCipherTest, TableOfEightCharactersBeyondAscii) {
  // The table's length is counted in characters; a byte count would refuse this one.
  SaveCipher::UsePassPhraseTable("\xC3\xA9t\xC3\xA9-\xC3\xB1o\xC3\xB1!");  // 8 characters, 12 bytes
  EXPECT_EQ(SaveCipher::DecryptFromBase64(SaveCipher::EncryptToBase64("{}")), "{}");
  SaveCipher::UsePassPhraseTable("\xC3\xA9t\xC3\xA9-\xC3\xB1o\xC3\xB1");  // 7 characters, 11 bytes
  EXPECT_THROW(SaveCipher::EncryptToBase64("{}"), std::runtime_error);
}

TEST_F(SaveCipherTest, LeadingByteOrderMarkIsDropped) {
  // The round trip is not exact here: five bytes go in and two come back.
  EXPECT_EQ(SaveCipher::DecryptFromBase64(SaveCipher::EncryptToBase64("\xEF\xBB\xBF{}")), "{}");
}

}  // namespace
}  // namespace tonepath
