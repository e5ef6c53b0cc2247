#pragma once

// The few cryptographic primitives the save records need, over the system's crypto library:
// secure random bytes, PBKDF2-HMAC-SHA1, AES-128-CBC with PKCS#7 padding and standard base64.
// Failures come back as nullopt (a wrong key shows as a padding failure), never as exceptions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

class Crypto {
 public:
  static constexpr std::size_t aesKeyBytes = 16;
  static constexpr std::size_t aesBlockBytes = 16;

  static std::optional<Bytes> RandomBytes(std::size_t count);
  static std::optional<Bytes> Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                                             std::size_t length);
  // key and iv must be 16 bytes each.
  static std::optional<Bytes> Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain);
  static std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

  // Standard alphabet, "=" padding, no line breaks.
  static std::string Base64Encode(const Bytes& bytes);
  // Only canonical base64 is accepted: a length that is a multiple of 4, the standard alphabet, at most two
  // "=" and only at the end.
  static std::optional<Bytes> Base64Decode(std::string_view text);
};

}  // namespace platform
