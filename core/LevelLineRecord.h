#pragma once

#include "platform/json/JsonNode.h"

namespace tonepath {

// One pair's solution path: {"v": pointNodes}, the points from one dot to the other.
struct LevelLineRecord {
  platform::JsonNode pointNodes = platform::JsonNode::MakeArray();

  platform::JsonNode ToNode() const;
};

}  // namespace tonepath
