/*
 * Encrypts and decrypts save text with a key derived anew for each call from the shared pass
 * phrase and that call's salt. Encrypt packs iv, salt and ciphertext into one buffer, and Decrypt
 * cuts it at the same offsets; the base64 methods wrap these two. The pass phrase is process-wide
 * state, built on first use and replaceable through UsePassPhraseTable.
 */
#include "core/SaveCipher.h"

#include <stdexcept>

#include "platform/crypto/Crypto.h"
#include "platform/store/Settings.h"

namespace tonepath {

namespace {

// The class constants count bits: 128 / 8 gives 16 bytes here, and 256 / 8 gives a 32-byte salt.
constexpr std::size_t kIvBytes = SaveCipher::blockSize / 8;
constexpr std::size_t kSaltBytes = SaveCipher::saltSize / 8;
constexpr std::size_t kKeyBytes = SaveCipher::keySize / 8;
constexpr std::size_t kTableLength = 8;

// Characters as UTF-8 code points, so the table may hold letters beyond ASCII.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter such as C3
  // A9 counts once.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string BuildPassPhrase(std::string_view table) {
  // An empty result marks an unusable table; DeriveKey turns it into an exception later.
  if (CharacterCount(table) != kTableLength) return {};
  std::string phrase;
  for (int i = 0; i < 4; ++i) phrase += table;
  return phrase;
}

std::string& PassPhrase() {
  // The setting is read at the first call, not at program start, and later changes to it go
  // unnoticed until UsePassPhraseTable runs.
  static std::string phrase = BuildPassPhrase(platform::Settings::Get(SaveCipher::passPhraseSetting).value_or(""));
  return phrase;
}

platform::Bytes DeriveKey(const platform::Bytes& salt) {
  const std::string& phrase = PassPhrase();
  if (phrase.empty()) throw std::runtime_error("save cipher pass phrase setting is missing or not 8 characters");
  auto key = platform::Crypto::Pbkdf2HmacSha1(phrase, salt, SaveCipher::iterations, kKeyBytes);
  if (!key) throw std::runtime_error("key derivation failed");
  return *key;
}

}  // namespace

// A non-empty table of the wrong length raises no error here, but the next encryption or
// decryption throws.
void SaveCipher::UsePassPhraseTable(std::string_view table) {
  PassPhrase() = table.empty()
                     ? BuildPassPhrase(platform::Settings::Get(passPhraseSetting).value_or(""))
                     : BuildPassPhrase(table);
}

std::vector<std::uint8_t> SaveCipher::RandomBytes(int count) {
  // Checked before the cast, which would turn a negative count into a huge size.
  if (count < 0) throw std::invalid_argument("count");
  auto bytes = platform::Crypto::RandomBytes(static_cast<std::size_t>(count));
  if (!bytes) throw std::runtime_error("secure random generator failed");
  return *bytes;
}

std::vector<std::uint8_t> SaveCipher::Encrypt(std::string_view text) {
  if (text.empty()) throw std::invalid_argument("plainText");
  const platform::Bytes iv = RandomBytes(static_cast<int>(kIvBytes));
  const platform::Bytes salt = RandomBytes(static_cast<int>(kSaltBytes));
  const platform::Bytes key = DeriveKey(salt);
  auto cipher = platform::Crypto::Aes128CbcEncrypt(key, iv, text);
  if (!cipher) throw std::runtime_error("encryption failed");
  platform::Bytes combined;
  combined.reserve(iv.size() + salt.size() + cipher->size());
  combined.insert(combined.end(), iv.begin(), iv.end());
  combined.insert(combined.end(), salt.begin(), salt.end());
  combined.insert(combined.end(), cipher->begin(), cipher->end());
  return combined;
}

std::string SaveCipher::Decrypt(const std::vector<std::uint8_t>& combined) {
  if (combined.empty()) throw std::invalid_argument("combinedEncrypted");
  if (combined.size() < kIvBytes + kSaltBytes) throw std::runtime_error("encrypted record too short");
  const std::size_t cipherBytes = combined.size() - kIvBytes - kSaltBytes;
  // CBC with padding yields at least one whole block, so the shortest accepted input is 16 + 32 +
  // 16 = 64 bytes. A 20-byte text pads to 32 and arrives as 80.
  if (cipherBytes == 0 || cipherBytes % kIvBytes != 0) throw std::runtime_error("ciphertext is not whole blocks");
  const platform::Bytes iv(combined.begin(), combined.begin() + kIvBytes);
  const platform::Bytes salt(combined.begin() + kIvBytes, combined.begin() + kIvBytes + kSaltBytes);
  const platform::Bytes cipher(combined.begin() + kIvBytes + kSaltBytes, combined.end());
  auto plain = platform::Crypto::Aes128CbcDecrypt(DeriveKey(salt), iv, cipher);
  if (!plain) throw std::runtime_error("padding check failed");
  std::string text(plain->begin(), plain->end());
  // Drops a leading UTF-8 byte order mark so that the text starts with the JSON itself.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return text;
}

std::string SaveCipher::EncryptToBase64(std::string_view text) { return platform::Crypto::Base64Encode(Encrypt(text)); }

std::string SaveCipher::DecryptFromBase64(std::string_view stored) {
  // Returns before Decrypt, which throws on empty input.
  if (stored.empty()) return {};
  auto combined = platform::Crypto::Base64Decode(stored);
  if (!combined) throw std::runtime_error("not valid base64");
  return Decrypt(*combined);
}

}  // namespace tonepath
