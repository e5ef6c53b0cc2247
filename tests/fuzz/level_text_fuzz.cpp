// A level text of any content, through the validity test and the level model, never reads or writes
// outside the model's arrays and never leaves a dot colour outside the palette.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/GameData.h"
#include "core/LevelText.h"

namespace {

void CheckModel(const tonepath::GameData& model) {
  const auto cells = static_cast<std::size_t>(model.bsize) * static_cast<std::size_t>(model.bsize);
  if (model.DotColorData.size() != cells || model.ColorData.size() != cells) std::abort();
  for (std::int32_t colour : model.DotColorData) {
    if (colour < 0 || colour >= tonepath::GameData::paletteSize) std::abort();
  }
  for (int k = 0; k < model.dotPoses.Count(); ++k) {
    const auto& points = model.dotPoses[k]["v"];
    for (int p = 0; p < points.Count(); ++p) {
      if (auto cell = tonepath::LevelText::CellOf(points[p], model.bsize); cell && static_cast<std::size_t>(*cell) >= cells) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool valid = tonepath::LevelText::IsValid(text);
  tonepath::GameData model;
  const bool loaded = model.LoadLevel(true, text, 8);
  if (valid && !loaded) std::abort();  // every valid level loads
  if (loaded) CheckModel(model);
  if (auto parsed = platform::JsonNode::Parse(text)) {
    model.isTesting = true;
    model.testData = *parsed;
    if (model.LoadLevel(true, "", 8)) CheckModel(model);
  }
  return 0;
}
