#pragma once

// LevelText is the level text format shared by the game, the editor and tools/levelgen. A level is one
// line of compact JSON: {"r":size,"c":size,"l":[{"v":[{"x":0,"y":0},...]},...],"d":[{"b":colour},...]},
// "r" the board size, "l" the solution path of every pair (first and last point are the dots), "d"
// optional colours 1..16 per path. Build a text with the writer records (LevelRecord and friends) and
// print it with JsonNode::ToCompact; check one with IsValid; split a pack into rows with SplitRows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConst.h"
#include "platform/json/JsonNode.h"

namespace tonepath {

class LevelText {
 public:
  static constexpr int minSize = 5;
  static constexpr int maxSize = 12;
  static constexpr int maxPaths = GameConst::maxColors;

  // The validity test: a JSON object or array whose "r", read as text, is a decimal integer from 5 to
  // 12 and whose "l" has 1 to 16 entries. Nothing else is examined; it never throws.
  static bool IsValid(std::string_view text);
  // The same test of a text already parsed.
  static bool IsValid(const platform::JsonNode& level);

  // A decimal integer with an optional sign and surrounding blanks; nullopt for anything else
  // (a fraction, words, out of the 32-bit range).
  static std::optional<int> ParseDecimalInt(std::string_view text);
  // The board size "r" of a parsed level, read as text and parsed as a decimal integer.
  static std::optional<int> ReadSize(const platform::JsonNode& level);

  // A pack's rows: the text split at every newline, empty pieces kept (a final newline gives a last,
  // empty row). A carriage return stays at the end of its row; the JSON reader skips it.
  static std::vector<std::string> SplitRows(std::string_view packText);
  // Row `row` of SplitRows without splitting the rest; empty past the last row.
  static std::string_view RowAt(std::string_view packText, std::size_t row);

  // The cell index x + y * size of a point object, or nullopt when the point lies off the board, so no
  // reader indexes a board array with a point it was not given a place for.
  static std::optional<int> CellOf(const platform::JsonNode& point, int size);
};

}  // namespace tonepath
