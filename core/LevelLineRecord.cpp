/*
 * Wraps the path's point array, unchecked, in a one-field JSON object.
 */
#include "core/LevelLineRecord.h"

namespace tonepath {

platform::JsonNode LevelLineRecord::ToNode() const {
  platform::JsonNode node = platform::JsonNode::MakeObject();
  node.Set("v", pointNodes);
  return node;
}

}  // namespace tonepath
