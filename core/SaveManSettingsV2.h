#pragma once

#include <cstdint>

namespace tonepath {

// The settings record stored under "DataS" (layout version 2: version 1 without language).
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

  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    fn("soundEnabled", r.soundEnabled);
    fn("musicEnabled", r.musicEnabled);
    fn("soundVolume", r.soundVolume);
    fn("musicVolume", r.musicVolume);
    fn("showSocialNames", r.showSocialNames);
    fn("showSocialAvatars", r.showSocialAvatars);
    fn("settingGameSpeed", r.settingGameSpeed);
    fn("settingCursorSpeed", r.settingCursorSpeed);
    fn("HUDMode", r.HUDMode);
    fn("controlMode", r.controlMode);
    fn("FPS", r.FPS);
    fn("visualQuality", r.visualQuality);
    fn("simpleSounds", r.simpleSounds);
    fn("levelBGLast", r.levelBGLast);
    fn("levelGridBGLast", r.levelGridBGLast);
    fn("gameColorDayModeLast", r.gameColorDayModeLast);
    fn("gameModeLast", r.gameModeLast);
    fn("gpgsAutoLogin", r.gpgsAutoLogin);
    fn("gpgsAutoCloudSave", r.gpgsAutoCloudSave);
    fn("settingsSaved", r.settingsSaved);
  }
};

}  // namespace tonepath
