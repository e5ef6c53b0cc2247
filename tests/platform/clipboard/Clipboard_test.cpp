/*
 * Exercises the static clipboard calls against two things behind them: the default in-memory
 * clipboard and a double whose answers are switched through its public fields. Text is set once,
 * then read back as the double plays a normal, failing, oversized and malformed source. A local
 * UTF-8 checker proves that the malformed answer really is malformed. Installing null puts a fresh
 * clipboard in place, which the fixture does after each test so that no text or double carries
 * over.
 */
#include "platform/clipboard/Clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/clipboard/ClipboardDouble.h"

namespace platform {
namespace {

// Whether `text` is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot lead,
    // such as a stray continuation byte or 0xFF.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    // Strips the length bits from the lead: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table holds the lowest code each length may carry. C0 AF decodes to 0x2F, below the 0x80
    // needed for two bytes, so it is refused as overlong.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

class ClipboardTest : public ::testing::Test {
 protected:
  ~ClipboardTest() override { Clipboard::Use(nullptr); }
};

TEST_F(ClipboardTest, HeadlessTheClipboardIsInMemoryAndStartsEmpty) {
  EXPECT_EQ(Clipboard::GetText(), "");
  EXPECT_TRUE(Clipboard::SetText("{\"r\":5}"));
  EXPECT_EQ(Clipboard::GetText(), "{\"r\":5}");
  Clipboard::Use(nullptr);
  EXPECT_EQ(Clipboard::GetText(), "") << "a fresh clipboard";
}

TEST_F(ClipboardTest, TheDoubleAnswersAsAClipboardGoneWrongAndAFailureReadsAsEmpty) {
  auto clipboard = std::make_shared<ClipboardDouble>();
  Clipboard::Use(clipboard);
  const std::string level = "{\"r\":5,\"l\":[]}";
  ASSERT_TRUE(Clipboard::SetText(level));

  clipboard->answer = ClipboardDouble::Answer::text;
  EXPECT_EQ(Clipboard::GetText(), level);

  clipboard->answer = ClipboardDouble::Answer::failure;
  EXPECT_EQ(Clipboard::GetText(), "");

  clipboard->answer = ClipboardDouble::Answer::huge;
  const std::string huge = Clipboard::GetText();
  EXPECT_GE(huge.size(), clipboard->hugeBytes);
  // The bounds allow the level to be repeated whole until the size is reached, overshooting by
  // less than one copy.
  EXPECT_LT(huge.size(), clipboard->hugeBytes + level.size());
  EXPECT_EQ(huge.substr(0, level.size()), level);

  clipboard->answer = ClipboardDouble::Answer::invalidUtf8;
  const std::string broken = Clipboard::GetText();
  EXPECT_TRUE(IsUtf8(level));
  EXPECT_FALSE(IsUtf8(broken));
  // In turn: a continuation byte with no lead, a lead with no continuation, an overlong form, and
  // a byte that UTF-8 never uses.
  for (const std::string bad : {"\x80", "\xC3(", "\xC0\xAF", "\xFF"}) {
    EXPECT_NE(broken.find(bad), std::string::npos) << "each kind of bad byte is there";
  }
  EXPECT_FALSE(IsUtf8(broken.substr(broken.size() - 2))) << "and it ends in a cut-off sequence";

  clipboard->refusesText = true;
  EXPECT_FALSE(Clipboard::SetText("other"));
  EXPECT_EQ(clipboard->text, level);
  // One read for each of the four answers. The refused write still counts as a set, though the
  // text stays as it was.
  EXPECT_EQ(clipboard->gets, 4);
  EXPECT_EQ(clipboard->sets, 2);

  // Empty text could never grow by repetition, so the double fills the size with a plain letter
  // instead.
  clipboard->text.clear();
  clipboard->answer = ClipboardDouble::Answer::huge;
  EXPECT_EQ(Clipboard::GetText(), std::string(clipboard->hugeBytes, 'x'));
}

}  // namespace
}  // namespace platform
