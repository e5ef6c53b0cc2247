#pragma once

#include <cstdint>

namespace tonepath {

// The version of the custom-slots-used record, stored under "DataLV".
struct SMLV {
  std::int32_t SLV = 0;

  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    fn("SLV", r.SLV);
  }
};

}  // namespace tonepath
