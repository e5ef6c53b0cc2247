#pragma once
// Every settings field once, in the order the settings record stores it: its key and member in the
// record, the SaveStore static that holds it, the static's value at process start, and the value an
// unknown stored layout leaves in it (the two differ in FPS alone, on purpose). The records' layouts,
// the copy of a loaded record into the statics, the unknown-layout defaults and the save are all made
// from this list:
//
//   ForEachSetting(record, [](const auto& row) { row.field = row.stored; });   // what a save stores
//
// The two record layouts differ by `language` alone: layout 1 stores it after simpleSounds, layout 2
// does not have it. A load never takes it back: the game always shows English.

#include <cstdint>
#include <type_traits>

#include "core/SaveStore.h"

namespace tonepath {

template <typename Field, typename Value>
struct SettingRow {
  const char* key;
  Field& field;   // the record's member (const in a const record)
  Value& stored;  // the SaveStore static
  Value start;
  Value unknownLayout;
  bool readBack;  // whether a load copies the field into its static
};

namespace settings_detail {

template <typename Fn, typename Field, typename Value>
void Row(Fn& fn, const char* key, Field& field, Value& stored, std::type_identity_t<Value> start,
         std::type_identity_t<Value> unknownLayout, bool readBack = true) {
  fn(SettingRow<Field, Value>{key, field, stored, start, unknownLayout, readBack});
}

}  // namespace settings_detail

template <typename Record, typename Fn>
void ForEachSetting(Record& r, Fn&& fn) {
  using settings_detail::Row;
  using S = SaveStore;
  //      record key              record member            static                  start  unknown layout
  Row(fn, "soundEnabled",         r.soundEnabled,          S::soundEnabled,        true,  true);
  Row(fn, "musicEnabled",         r.musicEnabled,          S::musicEnabled,        true,  true);
  Row(fn, "soundVolume",          r.soundVolume,           S::soundVolume,         0.95f, 0.95f);
  Row(fn, "musicVolume",          r.musicVolume,           S::musicVolume,         0.95f, 0.95f);
  Row(fn, "showSocialNames",      r.showSocialNames,       S::showSocialNames,     true,  true);
  Row(fn, "showSocialAvatars",    r.showSocialAvatars,     S::showSocialAvatars,   true,  true);
  Row(fn, "settingGameSpeed",     r.settingGameSpeed,      S::settingGameSpeed,    2,     2);
  Row(fn, "settingCursorSpeed",   r.settingCursorSpeed,    S::settingCursorSpeed,  3,     3);
  Row(fn, "HUDMode",              r.HUDMode,               S::levelGridBG,         0,     0);
  Row(fn, "controlMode",          r.controlMode,           S::controlMode,         0,     0);
  Row(fn, "FPS",                  r.FPS,                   S::FPS,                 30,    60);
  Row(fn, "visualQuality",        r.visualQuality,         S::visualQuality,       true,  true);
  Row(fn, "simpleSounds",         r.simpleSounds,          S::simpleSounds,        true,  true);
  if constexpr (requires { r.language; }) {
    Row(fn, "language",           r.language,              S::language,            0,     0,    false);
  }
  Row(fn, "levelBGLast",          r.levelBGLast,           S::levelBGLast,         1,     1);
  Row(fn, "levelGridBGLast",      r.levelGridBGLast,       S::levelGridBGLast,     1,     1);
  Row(fn, "gameColorDayModeLast", r.gameColorDayModeLast,  S::savedDayMode,        false, false);
  Row(fn, "gameModeLast",         r.gameModeLast,          S::gameModeLast,        1,     1);
  Row(fn, "gpgsAutoLogin",        r.gpgsAutoLogin,         S::gpgsAutoLogin,       false, false);
  Row(fn, "gpgsAutoCloudSave",    r.gpgsAutoCloudSave,     S::gpgsAutoCloudSave,   false, false);
  Row(fn, "settingsSaved",        r.settingsSaved,         S::settingsSaved,       false, false);
}

}  // namespace tonepath
