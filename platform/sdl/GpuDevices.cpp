/*
 * Looks for graphics device nodes by file name on Linux and answers true elsewhere.
 */
#include "platform/sdl/GpuDevices.h"

#include <string>
#include <system_error>

namespace platform {

bool HasGpuDevice(const std::filesystem::path& devices) {
#ifdef __linux__
  std::error_code error;
  if (std::filesystem::exists(devices / "nvidia0", error)) return true;
  // A missing or unreadable folder sets `error` and ends the loop, so the answer is then false,
  // without an exception.
  for (std::filesystem::directory_iterator it(devices / "dri", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
#else
  (void)devices;
  return true;
#endif
}

}  // namespace platform
