#pragma once

// SaveCipher turns a save record's JSON text into an opaque base64 string and back. Stored form:
// base64( iv[16] | salt[32] | AES-128-CBC(PKCS#7) ciphertext ), key = PBKDF2-HMAC-SHA1(pass phrase,
// salt, 200 iterations, 16 bytes). Every encryption draws a fresh iv and salt, so one text never
// encrypts to the same string twice.
//
// The pass phrase is the eight characters of the setting "saveCipherPassPhraseTable" (shipped default
// in data/settings.json, see README) repeated four times. It is never logged or shown.
// Failures throw (std::invalid_argument, std::runtime_error); the save store catches them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tonepath {

class SaveCipher {
 public:
  static constexpr int keySize = 128;
  static constexpr int blockSize = 128;
  static constexpr int saltSize = 256;
  static constexpr int iterations = 200;
  static constexpr const char* passPhraseSetting = "saveCipherPassPhraseTable";

  static std::string EncryptToBase64(std::string_view text);
  // The empty string for an empty argument, without touching the cipher.
  static std::string DecryptFromBase64(std::string_view stored);
  static std::vector<std::uint8_t> Encrypt(std::string_view text);
  static std::string Decrypt(const std::vector<std::uint8_t>& combined);
  static std::vector<std::uint8_t> RandomBytes(int count);

  // Replaces the table read from the settings (tests, tools that read saves); an empty table reads the
  // setting again.
  static void UsePassPhraseTable(std::string_view table);
};

}  // namespace tonepath
