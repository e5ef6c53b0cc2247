// Stored record strings of any content: decryption fails with an error or gives text, record parsing
// gives a record whose arrays keep the lengths the game indexes, a text taken as of a record's layout
// reads into a record that writes that layout again; a text encrypts and decrypts back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "core/RecordFields.h"
#include "core/SMCV1.h"
#include "core/SMLV1.h"
#include "core/SaveCipher.h"
#include "core/SaveManSettingsV1.h"

namespace {

template <typename Record>
void CheckLayout(std::string_view text) {
  if (!tonepath::record::HasLayout<Record>(text)) return;
  const auto record = tonepath::record::FromJson<Record>(text);
  if (!record || !tonepath::record::HasLayout<Record>(tonepath::record::ToJson(*record))) std::abort();
}

void ParseRecords(std::string_view text) {
  if (auto progress = tonepath::record::FromJson<tonepath::SMCV1>(text)) {
    if (progress->levelsBeginnerStates.size() != 100 || progress->achievementsUnlocked.size() != 24) std::abort();
  }
  if (auto used = tonepath::record::FromJson<tonepath::SMLV1>(text)) {
    if (used->levelsCustomUsed.size() != 100) std::abort();
  }
  (void)tonepath::record::FromJson<tonepath::SaveManSettingsV1>(text);
  CheckLayout<tonepath::SMCV1>(text);
  CheckLayout<tonepath::SMLV1>(text);
  CheckLayout<tonepath::SaveManSettingsV1>(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tonepath::SaveCipher::UsePassPhraseTable("fuzz-key");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The key derivation is nearly all the cost, so the cipher takes a share of the inputs, chosen by their
  // bytes (a found input fails again when rerun): one in four is decrypted, one in eight encrypted and
  // decrypted back. Every input is parsed as a record.
  const std::size_t pick = std::hash<std::string_view>{}(text);
  if (pick % 4 == 0) {
    try {
      ParseRecords(tonepath::SaveCipher::DecryptFromBase64(text));
    } catch (const std::exception&) {
    }
  }
  ParseRecords(text);
  if (!text.empty() && size < 4096 && pick / 4 % 8 == 0) {
    const std::string stored = tonepath::SaveCipher::EncryptToBase64(text);
    if (tonepath::SaveCipher::DecryptFromBase64(stored) != text && text.rfind("\xEF\xBB\xBF", 0) != 0) std::abort();
  }
  return 0;
}
