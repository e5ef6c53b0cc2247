#pragma once
// The editor's one check of a level, for every text it is offered (a pack position or custom slot, the
// clipboard, the text field, a file) and for the level it records itself. A level passes only when it can
// be laid on the editor's grid as it is: a size "r" from 5 to 12 (read as text, a decimal integer), 1 to
// 16 paths in "l", every path of two points or more, every point's "x" and "y" a whole number naming a
// cell of the board, and no cell used by two points. A text longer than kMaxTextBytes is refused unread
// (the largest level, 12 x 12 with every cell on a path, prints in about 3 KB; pasted texts may carry
// blanks and line breaks), and parsing gives up at kMaxDepth levels of nesting (a level needs five).
//
//   const LevelCheck check = LevelCheck::OfText(text);
//   if (check.ok()) ... check.size, check.pathCount ...

#include <cstddef>
#include <string_view>

#include "core/GameConst.h"
#include "platform/json/JsonNode.h"

namespace tonepath {

struct LevelCheck {
  static constexpr std::size_t kMaxTextBytes = 16 * 1024;
  static constexpr int kMaxDepth = 8;

  // emptyData, WrongData, WrongSize, WrongColors or OK; never UnknownData.
  LevelDataStatus status = LevelDataStatus::emptyData;
  bool readable = false;  // the text parsed and its "r" read as an integer
  int size = 0;           // "r", once read
  int pathCount = 0;      // entries of "l", once counted

  bool ok() const { return status == LevelDataStatus::OK; }

  // An empty text is emptyData.
  static LevelCheck OfText(std::string_view text);
  // A null node (no level) is emptyData.
  static LevelCheck OfLevel(const platform::JsonNode& level);
};

}  // namespace tonepath
