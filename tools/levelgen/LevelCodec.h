// Turns the generator's solutions into level texts and back, through the game's own level text reader
// and writer records, so the tool and the game can never disagree about a level.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

struct LevelData {
  Solution solution;
  std::vector<int> colours;  // the "b" of every entry of "d", empty when the level has none
};

class LevelCodec {
 public:
  // The level text in the writer's compact form, with colours 1..n in path order.
  static std::string Write(const Solution& solution);

  // The level a text holds; nothing, and the reason in *error, when it fails the game's validity test,
  // has a path without points or a point off the board.
  static std::optional<LevelData> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace tonepath::levelgen
