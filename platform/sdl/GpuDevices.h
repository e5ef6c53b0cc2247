#pragma once
// Whether the machine shows a graphics device a GL driver could draw with. Without one, GL can only be
// drawn by the processor, and opening a context just to learn that loads a software GL stack (tens of
// megabytes of compiler and a thread per core) that stays loaded for the whole run.

#include <filesystem>

namespace platform {

// True when `devices` (the system's device folder) holds a DRM node (dri/card*, dri/renderD*) or a
// vendor driver's node (nvidia0); true as well where devices are not listed so (not Linux), so that a
// caller asks GL itself.
bool HasGpuDevice(const std::filesystem::path& devices = "/dev");

}  // namespace platform
