#pragma once

#include <cstdint>

#include "core/SaveManSettingsV2.h"

namespace tonepath {

// The settings record stored under "DataS" (layout version 1, the one this system writes): layout 2 and
// `language`, stored after simpleSounds (core/SettingsFields.h).
struct SaveManSettingsV1 : SaveManSettingsV2 {
  std::int32_t language = 0;
};

}  // namespace tonepath
