#pragma once

#include <filesystem>

namespace platform {

// The persistent data folder: the player-preferences store and screenshots live here.
// $XDG_DATA_HOME/tonepath, else ~/.local/share/tonepath; an override (--data-dir, tests) wins.
class DataFolder {
 public:
  static std::filesystem::path Path();
  // An empty path removes the override.
  static void SetOverride(std::filesystem::path folder);
  // Creates the folder when missing; false when it cannot be made.
  static bool Ensure();
};

}  // namespace platform
