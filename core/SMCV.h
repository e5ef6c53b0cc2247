#pragma once

#include <cstdint>

namespace tonepath {

// The version of the progress record, stored under "DataCV".
struct SMCV {
  std::int32_t SCV = 0;

  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    fn("SCV", r.SCV);
  }
};

}  // namespace tonepath
