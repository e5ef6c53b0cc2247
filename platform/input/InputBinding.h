#pragma once
// One binding of an action map as the description gives it. A composite ("isComposite", path "2DVector")
// is followed directly by its parts ("isPartOfComposite", named "up", "down", "left" or "right").
// `groups` only labels the binding with control-scheme groups; nothing selects bindings by it.

#include <string>

namespace platform {

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;
};

}  // namespace platform
