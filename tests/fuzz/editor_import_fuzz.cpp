// Any text offered to the editor as a level: its status for every source is one of the status texts, is
// kept only for its own source, and is OK exactly for a level that can be laid on the grid as it is: the
// level is laid here again, cell by cell (within the check's limits of length and depth and with the
// format's reading of the size, a size of 5 to 12, 1 to 16 paths, each of two points or more on distinct
// whole-number cells of the board).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobalState.h"
#include "core/LevelText.h"
#include "editor/LevelCheck.h"
#include "editor/LevelEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/json/JsonNode.h"

namespace {

using tonepath::LevelDataSource;
using tonepath::LevelDataStatus;

tonepath::LevelEditor& Editor() {
  static platform::GameObject holder("LevelEditor");
  static tonepath::LevelEditor& editor = [] () -> tonepath::LevelEditor& {
    auto& e = holder.AddComponent<tonepath::LevelEditor>();
    e.textEmptyData = "empty";
    e.textWrongData = "wrong";
    e.textWrongSize = "size";
    e.textWrongColors = "colours";
    e.textColors = "C";
    e.textGrid = "G";
    return e;
  }();
  return editor;
}

bool Whole(const platform::JsonNode& v, int size) {
  if (!v.IsNumber()) return false;
  const double d = v.AsDouble();
  return std::isfinite(d) && d == std::floor(d) && d >= 0 && d < size;
}

// The level laid on a grid cell by cell; false when it cannot be.
bool Lays(std::string_view text) {
  const auto level = platform::JsonNode::Parse(
      text, nullptr, platform::JsonLimits{tonepath::LevelCheck::kMaxTextBytes, tonepath::LevelCheck::kMaxDepth});
  if (!level) return false;
  const int size = tonepath::LevelText::ReadSize(*level).value_or(0);
  const int paths = (*level)["l"].Count();
  if (size < 5 || size > 12 || paths < 1 || paths > 16) return false;
  std::vector<int> grid(static_cast<std::size_t>(size * size), 0);
  for (int k = 0; k < paths; ++k) {
    const platform::JsonNode& points = (*level)["l"][k]["v"];
    if (points.Count() < 2) return false;
    for (int p = 0; p < points.Count(); ++p) {
      if (!Whole(points[p]["x"], size) || !Whole(points[p]["y"], size)) return false;
      int& cell = grid[static_cast<std::size_t>(points[p]["x"].AsInt() + points[p]["y"].AsInt() * size)];
      if (cell != 0) return false;
      cell = k + 1;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tonepath::LevelEditor& editor = Editor();
  using GS = tonepath::GlobalState;
  LevelDataStatus* const kept[] = {nullptr, &GS::loadFromPositionStatus, &GS::loadFromClipboardStatus,
                                   &GS::saveToPositionStatus, &GS::saveToClipboardStatus};
  std::string first;
  for (int source = 0; source < 5; ++source) {
    for (LevelDataStatus* field : kept) {
      if (field != nullptr) *field = LevelDataStatus::UnknownData;
    }
    const std::string shown = editor.GetStatusTextFromData(text, static_cast<LevelDataSource>(source));
    if (source == 0) first = shown;
    if (shown != first) std::abort();  // one answer whatever the source
    for (int other = 1; other < 5; ++other) {
      const LevelDataStatus status = *kept[other];
      if (other != source && status != LevelDataStatus::UnknownData) std::abort();
      if (other == source && status == LevelDataStatus::UnknownData) std::abort();
    }
    const bool ok = shown.rfind("C ", 0) == 0;
    if (!ok && shown != "empty" && shown != "wrong" && shown != "size" && shown != "colours") std::abort();
    if (ok != Lays(text)) std::abort();
  }
  return 0;
}
