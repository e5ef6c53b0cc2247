#include "board/PairColour.h"

#include "core/GameData.h"

namespace tonepath {

int32_t PairColour(const GameData& model, int32_t pair) {
  // A pair past the end of a shorter entry list keeps its place colour rather than none (an invisible dot).
  if (model.customColorsOK) {
    const platform::JsonNode& b = model.dotColors[pair]["b"];
    if (b.IsNumber()) return b.AsInt();
  }
  return pair + 1;
}

}  // namespace tonepath
