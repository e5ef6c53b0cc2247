#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text resources shipped with the game, read by name from the data folder of the build ("levels/3",
// "lang", "settings"). A name finds the file of that name, or else the first of name.txt, name.xml,
// name.json. Names are relative and never climb out of the root.
class TextResources {
 public:
  static std::optional<std::string> Load(std::string_view name);
  static std::filesystem::path Root();
  // Points the lookup at another folder (tests, an installed copy); an empty path restores the default.
  static void SetRoot(std::filesystem::path root);
};

}  // namespace platform
