#pragma once
// Where the engine is within the current frame; routines stamp their waits with it. Written only by Engine.

#include <cstdint>

#include "platform/engine/Routine.h"

namespace platform::detail {

struct FrameClock {
  static inline FramePhase phase = FramePhase::Start;
  static inline std::int64_t fixedStepCount = 0;
};

}  // namespace platform::detail
