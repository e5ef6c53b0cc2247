#pragma once
// Wait objects that routines can await again and again without making new ones: one end-of-frame wait,
// one fixed-step wait, and one timed wait per duration, made on first request.

#include <unordered_map>

#include "platform/engine/Routine.h"

namespace tonepath {

class YieldCache {
 public:
  static const platform::WaitEndOfFrame& endOfFrameWait();
  static const platform::WaitFixedStep& fixedStepWait();
  // The same object for the same duration, every time.
  static const platform::WaitSeconds& GetTimedWait(float seconds);
};

}  // namespace tonepath
