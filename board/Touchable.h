#pragma once
// An invisible surface for the user interface's pointer: a text element with no text that still answers
// the event system's ray casts, so the panel it covers catches presses that would otherwise fall through.

#include "platform/engine/ui/Text.h"

namespace tonepath {

class Touchable : public platform::Cloneable<Touchable, platform::Text> {
 public:
  Touchable() { raycastTarget = true; }
};

}  // namespace tonepath
