#pragma once
#include <string>

#include "platform/engine/Color.h"

namespace platform {

// A text look shared by many texts: switching a text's material recolours it without touching its own
// colour (the drawn colour is the text colour times the material's face colour).
struct FontMaterial {
  std::string name;
  Color faceColor{1, 1, 1, 1};
};

}  // namespace platform
