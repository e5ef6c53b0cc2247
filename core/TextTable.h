#pragma once

// TextTable holds the player-visible texts of one language, looked up by key. They come from the text
// resource "lang": an XML document whose root holds one element per language ("English"), each holding
// one element per entry, key in the attribute "name", text = the entry's inner text (markup removed).

#include <string>
#include <string_view>
#include <unordered_map>

namespace tonepath {

class TextTable {
 public:
  static constexpr const char* resourceName = "lang";
  static constexpr const char* missingText = "ERROR";

  // Replaces the table by the texts of that language. A language the resource lacks leaves the table
  // empty. Returns false when the resource is missing or breaks its rules (not XML, anything but
  // elements inside the language element, a key given twice); the entries read before the fault stay.
  static bool LoadLanguage(std::string_view languageName);
  // The same from the resource's text.
  static bool LoadLanguageFrom(std::string_view xmlText, std::string_view languageName);
  // The text of the key, or "ERROR" when the loaded language has none.
  static std::string GetText(std::string_view key);

  static inline std::unordered_map<std::string, std::string> texts;
};

}  // namespace tonepath
