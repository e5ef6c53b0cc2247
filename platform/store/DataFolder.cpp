/*
 * Looks the folder up afresh at each call, so a new override counts from the next one; creates
 * nothing on disk.
 */
#include "platform/store/DataFolder.h"

#include "platform/engine/Application.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Built on first use, so static initialisers elsewhere can call it.
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  if (!Override().empty()) return Override();
  if (!Application::persistentDataPath().empty()) return Application::persistentDataPath();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value such as "data" is passed over and HOME is tried.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "tonepath";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tonepath";
  return {};
}

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

}  // namespace platform
