/*
 * Keeps wait objects in function-local statics, built on first use, and hands out references that
 * callers may hold while routines run.
 */
#include "core/YieldCache.h"

namespace tonepath {
namespace {

std::unordered_map<float, platform::WaitSeconds>& WaitsBySeconds() {
  static std::unordered_map<float, platform::WaitSeconds> waits = [] {
    std::unordered_map<float, platform::WaitSeconds> map;
    map.reserve(10);
    return map;
  }();
  return waits;
}

}  // namespace

const platform::WaitEndOfFrame& YieldCache::endOfFrameWait() {
  static const platform::WaitEndOfFrame wait;
  return wait;
}

const platform::WaitFixedStep& YieldCache::fixedStepWait() {
  static const platform::WaitFixedStep wait;
  return wait;
}

const platform::WaitSeconds& YieldCache::GetTimedWait(float seconds) {
  auto& waits = WaitsBySeconds();
  // Node-based map: references stay valid as it grows.
  return waits.try_emplace(seconds, platform::WaitSeconds{seconds}).first->second;
}

}  // namespace tonepath
