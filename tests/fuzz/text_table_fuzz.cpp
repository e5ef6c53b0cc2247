// A "lang" resource of any content loads, or reports an error, without crashing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tonepath::TextTable::LoadLanguageFrom(text, "English");
  (void)tonepath::TextTable::GetText("menu_button_play");
  return 0;
}
