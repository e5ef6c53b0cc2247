#pragma once

#include <filesystem>

namespace platform {

// The persistent data folder: the player-preferences store and screenshots live here.
// An override (tests) wins, then the application's persistent data path (set by the app, e.g. from
// --data-dir), then $XDG_DATA_HOME/tonepath, then ~/.local/share/tonepath.
class DataFolder {
 public:
  static std::filesystem::path Path();
  // An empty path removes the override.
  static void SetOverride(std::filesystem::path folder);
  // Creates the folder when missing; false when it cannot be made.
  static bool Ensure();
};

}  // namespace platform
