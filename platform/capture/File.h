#pragma once
// Whole-file writes that never leave half a file: the bytes go to a new temporary file in the same
// folder (made exclusively, never through a link), are flushed to the disk, and the temporary file is
// then renamed to the asked name, replacing any file of that name. When anything fails the temporary
// file is removed, an older file of that name stays as it was, and the reason is said on stderr.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

class File {
 public:
  static bool WriteAllBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace platform
