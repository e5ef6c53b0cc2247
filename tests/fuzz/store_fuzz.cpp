// Any store file: opening it never fails worse than setting it aside (the folder is sound), a file set
// aside keeps every byte, and a store that was read saves, reads back and saves again to the same text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/store/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;

// In memory where the machine has a RAM file system: every save flushes to disk.
std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    return base / ("tonepath_store_fuzz_" + std::to_string(::getpid()));
  }();
  return folder;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path folder = Folder();
  const std::filesystem::path file = folder / PlayerPrefs::fileName;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  std::ofstream(file, std::ios::binary) << input;

  std::string saved;
  {
    PlayerPrefs first(file);
    switch (first.loadResult()) {
      case PlayerPrefs::LoadResult::Loaded:
        break;
      case PlayerPrefs::LoadResult::DamagedSetAside:
        if (ReadFile(first.setAsidePath()) != input) std::abort();
        break;
      default:
        std::abort();
    }
    if (!first.Save()) std::abort();
    saved = ReadFile(file);
  }
  PlayerPrefs second(file);
  if (second.loadResult() != PlayerPrefs::LoadResult::Loaded || !second.Save() || ReadFile(file) != saved) std::abort();
  return 0;
}
