/*
 * Wraps OpenSSL calls so that sizes are checked before they are narrowed to int and a failing call
 * becomes an empty result. Encryption and decryption share one routine that differs only in a
 * flag, and base64 decoding checks the text itself before the library sees it.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace platform {

namespace {

// Frees the context on every way out of RunCipher, the early returns included.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The 64 bytes of headroom keep a size plus a cipher block within int, which is what OpenSSL takes
// and reports.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(INT_MAX) - 64; }

// The two overloads let RunCipher take either bytes or text as its input.
const unsigned char* Data(const Bytes& bytes) { return bytes.data(); }
const unsigned char* Data(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

template <typename Input>
std::optional<Bytes> RunCipher(bool encrypt, const Bytes& key, const Bytes& iv, const Input& input) {
  if (key.size() != Crypto::aesKeyBytes || iv.size() != Crypto::aesBlockBytes || !FitsInt(input.size())) {
    return std::nullopt;
  }
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return std::nullopt;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  Bytes output(input.size() + Crypto::aesBlockBytes);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, Data(input), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  // Encrypting writes the padded last block here; decrypting checks the padding and strips it, so
  // bad padding or a cut-off block ends as nullopt.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return output;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<Bytes> Crypto::RandomBytes(std::size_t count) {
  if (!FitsInt(count)) return std::nullopt;
  Bytes bytes(count);
  if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) return std::nullopt;
  return bytes;
}

std::optional<Bytes> Crypto::Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                                            std::size_t length) {
  if (iterations < 1 || !FitsInt(password.size()) || !FitsInt(salt.size()) || !FitsInt(length)) return std::nullopt;
  Bytes key(length);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha1(), static_cast<int>(length), key.data()) != 1) {
    return std::nullopt;
  }
  return key;
}

std::optional<Bytes> Crypto::Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain) {
  return RunCipher(true, key, iv, plain);
}

std::optional<Bytes> Crypto::Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
  return RunCipher(false, key, iv, cipher);
}

std::string Crypto::Base64Encode(const Bytes& bytes) {
  // Too large an input gives the same empty string as an empty one.
  if (bytes.empty() || !FitsInt(bytes.size() / 3 * 4 + 4)) return {};
  // EVP_EncodeBlock also writes a terminating zero, hence the + 1. For 4 bytes the buffer is 9
  // long and is trimmed to 8 letters below.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0 || !FitsInt(text.size())) return std::nullopt;
  // Stops at two, so a third "=" is left for the letter check, which refuses it.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // EVP_DecodeBlock tolerates white space around the text, so the letters are checked first.
  for (std::size_t i = 0; i + padding < text.size(); ++i) {
    if (!IsBase64Letter(text[i])) return std::nullopt;
  }
  if (text.empty()) return Bytes{};
  // Sized for full groups and shortened by the padding at the end: "TQ==" decodes to 3 bytes, of
  // which 1 is kept.
  Bytes bytes(text.size() / 4 * 3);
  const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0 || static_cast<std::size_t>(length) != bytes.size()) return std::nullopt;
  // The decoder counts "=" padding as zero bytes.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
