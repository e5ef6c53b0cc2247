#include "platform/store/DataFolder.h"

#include "platform/engine/Application.h"

#include <cstdlib>
#include <system_error>
#include <utility>

namespace platform {

namespace {

std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  if (!Override().empty()) return Override();
  if (!Application::persistentDataPath().empty()) return Application::persistentDataPath();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "tonepath";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "tonepath";
  return std::filesystem::current_path() / "tonepath-data";
}

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

bool DataFolder::Ensure() {
  std::error_code error;
  const std::filesystem::path folder = Path();
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

}  // namespace platform
