#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tonepath {

// Loads a built-in level pack. Make a fresh one for each lookup; datas keeps the text last loaded.
class Datas {
 public:
  // The resource folder + "/" + n ("levels/3") split into rows (LevelText::SplitRows). A missing
  // resource gives no rows, so every level of it reads as absent rather than failing.
  std::vector<std::string> LoadPack(std::string_view folder, int n);
  // Row `row` of the same pack, read without splitting the others; empty when either is missing.
  std::string LoadRow(std::string_view folder, int n, std::size_t row);

  std::string datas;
};

}  // namespace tonepath
