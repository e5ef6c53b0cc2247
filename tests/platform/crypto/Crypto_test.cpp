/*
 * Pins the crypto helpers to fixed, known results and to their way of failing, which is an
 * optional without a value rather than an exception. Key derivation and encryption are compared
 * byte for byte with known vectors, so the output stays compatible with other implementations and
 * not merely with its own inverse. Small converters turn the hex and text literals into byte
 * vectors.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

using platform::Bytes;
using platform::Crypto;

namespace {

// Adding 1 on the left side avoids unsigned wrap-around on an empty string. An odd final digit is
// dropped without notice.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Crypto, Pbkdf2HmacSha1MatchesPublishedVectors) {
  const struct {
    const char* password;
    const char* salt;
    int iterations;
    const char* key;
  } cases[] = {
      {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1(c.password, FromText(c.salt), c.iterations, 20), FromHex(c.key)) << c.iterations;
  }
  // Zero iterations would derive nothing, so the call has to fail rather than return a key.
  EXPECT_FALSE(Crypto::Pbkdf2HmacSha1("p", FromText("s"), 0, 16).has_value());
}

TEST(Crypto, Aes128CbcMatchesTheStandardVectorAndPads) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const auto cipher = Crypto::Aes128CbcEncrypt(key, iv, std::string(plain.begin(), plain.end()));
  ASSERT_TRUE(cipher.has_value());
  ASSERT_EQ(cipher->size(), 32u);  // a full block of padding after a whole block of text
  // Just the first block is compared with the vector; the second is the encrypted padding.
  EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), FromHex("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(Crypto::Aes128CbcDecrypt(key, iv, *cipher), plain);

  Bytes wrongKey = key;
  wrongKey[0] ^= 1;
  const auto wrong = Crypto::Aes128CbcDecrypt(wrongKey, iv, *cipher);
  // Both outcomes are allowed: a wrong key usually breaks the padding, but now and then the
  // garbage ends in valid padding and decrypts to other bytes.
  EXPECT_TRUE(!wrong.has_value() || *wrong != plain);
  // 15 bytes is one short of a block, and in the next line one short of a key.
  EXPECT_FALSE(Crypto::Aes128CbcDecrypt(key, iv, Bytes(15, 0)).has_value());
  EXPECT_FALSE(Crypto::Aes128CbcEncrypt(Bytes(15, 0), iv, "x").has_value());
}

TEST(Crypto, Base64RoundTripsAndRefusesNonCanonicalText) {
  // The lengths cover all three remainders modulo 3, and so two, one and no padding signs.
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {{"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::Base64Encode(FromText(c.text)), c.encoded);
    EXPECT_EQ(Crypto::Base64Decode(c.encoded), FromText(c.text)) << c.encoded;
  }
  // Empty input succeeds with empty bytes, which is distinct from the missing value that marks bad
  // text.
  EXPECT_EQ(Crypto::Base64Decode(""), Bytes{});
  for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9v!", "Zm=v", "Zm9v\n", "=Zm9"}) {
    EXPECT_FALSE(Crypto::Base64Decode(bad).has_value()) << bad;
  }
}

TEST(Crypto, RandomBytesDiffer) {
  const auto a = Crypto::RandomBytes(32);
  const auto b = Crypto::RandomBytes(32);
  // Both must hold a value before they are dereferenced below.
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  EXPECT_NE(*a, *b);
}

}  // namespace
