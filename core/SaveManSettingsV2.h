#pragma once

#include <cstdint>

#include "core/SettingsFields.h"

namespace tonepath {

// The settings record stored under "DataS" (layout version 2). Its fields and their order are those of
// core/SettingsFields.h.
struct SaveManSettingsV2 {
  bool soundEnabled = false;
  bool musicEnabled = false;
  float soundVolume = 0.0f;
  float musicVolume = 0.0f;
  bool showSocialNames = false;
  bool showSocialAvatars = false;
  std::int32_t settingGameSpeed = 0;
  std::int32_t settingCursorSpeed = 0;
  std::int32_t HUDMode = 0;
  std::int32_t controlMode = 0;
  std::int32_t FPS = 0;
  bool visualQuality = false;
  bool simpleSounds = false;
  std::int32_t levelBGLast = 0;
  std::int32_t levelGridBGLast = 0;
  bool gameColorDayModeLast = false;
  std::int32_t gameModeLast = 0;
  bool gpgsAutoLogin = false;
  bool gpgsAutoCloudSave = false;
  bool settingsSaved = false;

  // Also the fields of SaveManSettingsV1, which has `language` as well.
  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    ForEachSetting(r, [&fn](const auto& row) { fn(row.key, row.field); });
  }
};

}  // namespace tonepath
