/*
 * Assembles the level object from both sizes and both arrays; nothing here checks that they agree.
 */
#include "core/LevelRecord.h"

namespace tonepath {

platform::JsonNode LevelRecord::ToNode() const {
  platform::JsonNode node = platform::JsonNode::MakeObject();
  node.Set("r", platform::JsonNode::MakeNumber(rowCount));
  node.Set("c", platform::JsonNode::MakeNumber(columnCount));
  node.Set("l", pathNodes);
  node.Set("d", colorNodes);
  return node;
}

}  // namespace tonepath
