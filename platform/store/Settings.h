#pragma once

// Build and player settings: string values by key. The defaults ship as the text resource "settings"
// (data/settings.json, a JSON object of strings); a settings.json in the persistent data folder, when
// present, overrides them key by key. Read once on first use; Reload reads both again.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  static std::optional<std::string> Get(std::string_view key);
  static void Reload();
};

}  // namespace platform
