#pragma once

#include <filesystem>

namespace platform {

// The persistent data folder: the player-preferences store and screenshots live here.
// An override (tests) wins, then the application's persistent data path (set by the app, e.g. from
// --data-dir), then $XDG_DATA_HOME/tonepath, then ~/.local/share/tonepath. With none of them there is no
// data folder (an empty path): the run keeps nothing rather than guess at one.
class DataFolder {
 public:
  static std::filesystem::path Path();
  // An empty path removes the override.
  static void SetOverride(std::filesystem::path folder);
};

}  // namespace platform
