/*
 * Answers reads in the way the test has chosen and counts each call, including those that fail or
 * are refused.
 */
#include "platform/clipboard/ClipboardDouble.h"

namespace platform {

std::optional<std::string> ClipboardDouble::GetText() {
  ++gets;
  switch (answer) {
    case Answer::text:
      return text;
    case Answer::failure:
      return std::nullopt;
    case Answer::huge: {
      const std::string unit = text.empty() ? std::string("x") : text;
      std::string big;
      // Whole units are appended, so the result may pass the limit: 10 bytes asked with "abc"
      // gives 12.
      big.reserve(hugeBytes + unit.size());
      while (big.size() < hugeBytes) big += unit;
      return big;
    }
    case Answer::invalidUtf8: {
      const std::size_t half = text.size() / 2;
      // The split counts bytes, so it may also cut a multi-byte character in two.
      return "\x80" + text.substr(0, half) + "\xC3(\xC0\xAF\xFF" + text.substr(half) + "\xE2\x82";
    }
  }
  return std::nullopt;
}

bool ClipboardDouble::SetText(const std::string& value) {
  ++sets;
  if (refusesText) return false;
  text = value;
  return true;
}

}  // namespace platform
