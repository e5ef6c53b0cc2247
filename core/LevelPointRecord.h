#pragma once

#include "platform/json/JsonNode.h"

namespace tonepath {

// One cell of a path: {"x": column, "y": row}.
struct LevelPointRecord {
  int x = 0;
  int y = 0;

  platform::JsonNode ToNode() const;
};

}  // namespace tonepath
