#pragma once

#include <cstdint>

namespace tonepath {

// The version of the settings record, stored under "DataSV".
struct SaveManSettingsVer {
  std::int32_t saveSettingsVer = 0;

  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    fn("saveSettingsVer", r.saveSettingsVer);
  }
};

}  // namespace tonepath
