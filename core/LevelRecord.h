#pragma once

#include "platform/json/JsonNode.h"

namespace tonepath {

// The whole level text: {"r": rowCount, "c": columnCount, "l": pathNodes, "d": colorNodes}.
struct LevelRecord {
  platform::JsonNode pathNodes = platform::JsonNode::MakeArray();
  platform::JsonNode colorNodes = platform::JsonNode::MakeArray();
  int rowCount = 0;
  int columnCount = 0;

  platform::JsonNode ToNode() const;
};

}  // namespace tonepath
