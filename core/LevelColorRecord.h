#pragma once

#include "platform/json/JsonNode.h"

namespace tonepath {

// The colour of one path: {"b": colorIndex}, a palette index from 1 to 16.
struct LevelColorRecord {
  int colorIndex = 0;

  platform::JsonNode ToNode() const;
};

}  // namespace tonepath
