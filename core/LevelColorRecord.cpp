/*
 * Wraps the palette index in a one-field JSON object, without checking its range.
 */
#include "core/LevelColorRecord.h"

namespace tonepath {

platform::JsonNode LevelColorRecord::ToNode() const {
  platform::JsonNode node = platform::JsonNode::MakeObject();
  node.Set("b", platform::JsonNode::MakeNumber(colorIndex));
  return node;
}

}  // namespace tonepath
