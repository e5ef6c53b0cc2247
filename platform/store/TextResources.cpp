/*
 * Turns a resource name into a file under the root and reads it whole, as bytes. The root is asked
 * for at each Load and no text is cached, so SetRoot takes effect from the next call. A name that
 * is refused, not found or cannot be opened gives nullopt.
 */
#include "platform/store/TextResources.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#ifndef TONEPATH_DEFAULT_DATA_DIR
#define TONEPATH_DEFAULT_DATA_DIR "data"
#endif

namespace platform {

namespace {

std::filesystem::path& RootOverride() {
  static std::filesystem::path root;
  return root;
}

bool IsSafeName(const std::filesystem::path& name) {
  if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
  // Compared part by part, so "a..b" passes while "levels/../x" is refused.
  for (const auto& part : name) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::filesystem::path TextResources::Root() {
  return RootOverride().empty() ? std::filesystem::path(TONEPATH_DEFAULT_DATA_DIR) : RootOverride();
}

void TextResources::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::optional<std::string> TextResources::Load(std::string_view name) {
  const std::filesystem::path relative(name);
  if (!IsSafeName(relative)) return std::nullopt;
  const std::filesystem::path base = Root() / relative;
  for (const char* extension : {"", ".txt", ".xml", ".json"}) {
    std::filesystem::path candidate = base;
    // Appended, never replaced: "levels/3" becomes "levels/3.txt". A directory with the bare name
    // is passed over.
    candidate += extension;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    std::ifstream in(candidate, std::ios::binary);
    // A file that exists but does not open ends the search; the later extensions are not tried.
    if (!in) return std::nullopt;
    // Read in blocks: the stream-buffer iterators trip GCC's null-dereference warning when optimised.
    std::string text;
    if (const auto size = std::filesystem::file_size(candidate, error); !error) text.reserve(size);
    char block[4096];
    while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
    return text;
  }
  return std::nullopt;
}

}  // namespace platform
