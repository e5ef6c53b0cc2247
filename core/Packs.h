#pragma once
// The packs of levels, one row each, in the order the progress record keeps them: the six built-in packs
// (difficulty 0 beginner to 5 master, their levels in data/levels/<difficulty>), then the custom pack
// (difficulty GameConst::customDifficulty, its levels in the custom slots). Whatever goes pack by pack
// reads this table instead of naming the packs again: the progress arrays of SaveStore and the progress
// record's fields they are stored in, the run's win counter, the text key of the pack's name, its title
// colours and the colours of its level buttons. Objects that hold a field per pack bind them to the rows
// in this order (menus/GUIManagerPacks.h).
//
//   if (const Pack* pack = FindPack(GameData::Instance().difficulty)) (*pack->levelStates)[level] = 3;
//   for (const Pack& pack : kPacks) std::fill(pack.levelScores->begin(), pack.levelScores->end(), 0);

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/GameConst.h"
#include "core/GlobalState.h"
#include "core/SMCV1.h"
#include "core/SaveStore.h"
#include "platform/engine/Color.h"

namespace tonepath {

struct Pack {
  using Color32 = platform::Color32;

  std::int32_t difficulty;
  const char* id;       // its part of the names of the pack's scene objects ("menu_button_bg_difficulty_" + id)
  const char* nameKey;  // text-table key of its name
  Color32 titleLight;   // the title colour at night
  Color32 titleDark;    // the title colour by day
  std::array<Color32, 3> buttonColors;  // its level buttons: normal, highlighted, pressed
  SaveStore::Ints* levelStates;
  SaveStore::Ints* levelScores;
  SaveStore::Bools* levelUsedHelp;
  std::vector<std::int32_t> SMCV1::*storedStates;
  std::vector<std::int32_t> SMCV1::*storedScores;
  std::vector<bool> SMCV1::*storedUsedHelp;
  std::int32_t* winCounter;  // levels won in this pack this run

  constexpr Color32 TitleColor(bool dayMode) const { return dayMode ? titleDark : titleLight; }
  constexpr bool IsCustom() const { return difficulty == GameConst::customDifficulty; }
};

inline constexpr std::size_t kPackCount = 7;

inline constexpr std::array<Pack, kPackCount> kPacks{{
    {0, "beginner", "menu_button_beginner", GameConst::titleLightBeginner, GameConst::titleDarkBeginner,
     {{{245, 231, 191, 255}, {226, 214, 178, 255}, {217, 206, 175, 255}}}, &SaveStore::levelStatesBeginner,
     &SaveStore::levelScoresBeginner, &SaveStore::levelUsedHelpBeginner, &SMCV1::levelsBeginnerStates,
     &SMCV1::levelsBeginnerScores, &SMCV1::levelsBeginnerUsedHelp, &GlobalState::winStat1},
    {1, "easy", "menu_button_easy", GameConst::titleLightEasy, GameConst::titleDarkEasy,
     {{{204, 233, 205, 255}, {181, 207, 182, 255}, {159, 181, 159, 255}}}, &SaveStore::levelStatesEasy,
     &SaveStore::levelScoresEasy, &SaveStore::levelUsedHelpEasy, &SMCV1::levelsEasyStates, &SMCV1::levelsEasyScores,
     &SMCV1::levelsEasyUsedHelp, &GlobalState::winStat2},
    {2, "normal", "menu_button_normal", GameConst::titleLightNormal, GameConst::titleDarkNormal,
     {{{180, 225, 226, 255}, {160, 201, 201, 255}, {140, 175, 176, 255}}}, &SaveStore::levelStatesNormal,
     &SaveStore::levelScoresNormal, &SaveStore::levelUsedHelpNormal, &SMCV1::levelsNormalStates,
     &SMCV1::levelsNormalScores, &SMCV1::levelsNormalUsedHelp, &GlobalState::winStat3},
    {3, "advanced", "menu_button_advanced", GameConst::titleLightAdvanced, GameConst::titleDarkAdvanced,
     {{{184, 188, 229, 255}, {164, 167, 204, 255}, {143, 147, 178, 255}}}, &SaveStore::levelStatesAdvanced,
     &SaveStore::levelScoresAdvanced, &SaveStore::levelUsedHelpAdvanced, &SMCV1::levelsAdvancedStates,
     &SMCV1::levelsAdvancedScores, &SMCV1::levelsAdvancedUsedHelp, &GlobalState::winStat4},
    {4, "expert", "menu_button_expert", GameConst::titleLightExpert, GameConst::titleDarkExpert,
     {{{221, 180, 229, 255}, {197, 160, 204, 255}, {172, 140, 178, 255}}}, &SaveStore::levelStatesExpert,
     &SaveStore::levelScoresExpert, &SaveStore::levelUsedHelpExpert, &SMCV1::levelsExpertStates,
     &SMCV1::levelsExpertScores, &SMCV1::levelsExpertUsedHelp, &GlobalState::winStat5},
    {5, "master", "menu_button_master", GameConst::titleLightMaster, GameConst::titleDarkMaster,
     {{{253, 207, 204, 255}, {227, 187, 183, 255}, {201, 165, 162, 255}}}, &SaveStore::levelStatesMaster,
     &SaveStore::levelScoresMaster, &SaveStore::levelUsedHelpMaster, &SMCV1::levelsMasterStates,
     &SMCV1::levelsMasterScores, &SMCV1::levelsMasterUsedHelp, &GlobalState::winStat6},
    {GameConst::customDifficulty, "custom", "menu_button_custom", GameConst::titleLightCustom,
     GameConst::titleDarkCustom, {{{229, 206, 206, 255}, {204, 184, 184, 255}, {178, 161, 161, 255}}},
     &SaveStore::levelStatesCustom, &SaveStore::levelScoresCustom, &SaveStore::levelUsedHelpCustom,
     &SMCV1::levelsCustomStates, &SMCV1::levelsCustomScores, &SMCV1::levelsCustomUsedHelp, &GlobalState::winStat9},
}};

// The row of a difficulty index, or nullptr for an index that is no pack.
constexpr const Pack* FindPack(std::int32_t difficulty) {
  for (const Pack& pack : kPacks) {
    if (pack.difficulty == difficulty) return &pack;
  }
  return nullptr;
}

// The row's place in kPacks, for lists bound to the rows in order.
inline std::size_t RowOf(const Pack& pack) { return static_cast<std::size_t>(&pack - kPacks.data()); }

}  // namespace tonepath
