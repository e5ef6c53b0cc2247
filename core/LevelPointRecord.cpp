/*
 * Writes column and row as numbers into a JSON object, without a bounds check.
 */
#include "core/LevelPointRecord.h"

namespace tonepath {

platform::JsonNode LevelPointRecord::ToNode() const {
  platform::JsonNode node = platform::JsonNode::MakeObject();
  node.Set("x", platform::JsonNode::MakeNumber(x));
  node.Set("y", platform::JsonNode::MakeNumber(y));
  return node;
}

}  // namespace tonepath
