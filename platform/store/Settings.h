#pragma once

// Build and player settings: string values by key. The defaults ship as the text resource "settings"
// (data/settings.json, a JSON object of strings); a settings.json in the persistent data folder, when
// present, overrides them key by key; a value Set here (the command line's --set) wins over both. Read
// once on first use; Reload reads both files again and keeps what was Set.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Reload();
  static void Set(std::string key, std::string value);
  // Forgets every value Set (tests).
  static void ClearSet();
};

}  // namespace platform
