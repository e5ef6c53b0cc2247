/*
 * Gives the progress record its in-memory form and the single field list through which it is
 * written, read and checked. Fields hands each member with its stored key to a callback, so
 * ToJson, FromJson and HasLayout all walk the same list. SaveStore fills a record from its statics
 * before a save and moves the arrays back into them after a load. A default-constructed record
 * also serves there as empty progress, for an unknown layout and for the test reset.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameConst.h"

namespace tonepath {

// The progress record stored under "DataC" (layout version 1): stars, best scores and hint flags per
// level of every pack, the achievement counters, and the finished-levels count (soundsPlay).
struct SMCV1 {
  // The length set here is a rule of the layout: reading keeps it, and HasLayout accepts only
  // stored arrays that have it. Changing a pack size therefore makes older records fail the layout
  // check. The parentheses matter as well, since braces would build a list of two elements, the
  // size and 0.
  std::vector<std::int32_t> levelsBeginnerStates = std::vector<std::int32_t>(GameConst::packSizeBeginner, 0);
  std::vector<std::int32_t> levelsEasyStates = std::vector<std::int32_t>(GameConst::packSizeEasy, 0);
  std::vector<std::int32_t> levelsNormalStates = std::vector<std::int32_t>(GameConst::packSizeNormal, 0);
  std::vector<std::int32_t> levelsAdvancedStates = std::vector<std::int32_t>(GameConst::packSizeAdvanced, 0);
  std::vector<std::int32_t> levelsExpertStates = std::vector<std::int32_t>(GameConst::packSizeExpert, 0);
  std::vector<std::int32_t> levelsMasterStates = std::vector<std::int32_t>(GameConst::packSizeMaster, 0);
  // Sized by the custom slots, not by a pack size. Whether a slot is filled is kept in SMLV1, not
  // here.
  std::vector<std::int32_t> levelsCustomStates = std::vector<std::int32_t>(GameConst::customLevelSlots, 0);
  std::vector<std::int32_t> levelsBeginnerScores = std::vector<std::int32_t>(GameConst::packSizeBeginner, 0);
  std::vector<std::int32_t> levelsEasyScores = std::vector<std::int32_t>(GameConst::packSizeEasy, 0);
  std::vector<std::int32_t> levelsNormalScores = std::vector<std::int32_t>(GameConst::packSizeNormal, 0);
  std::vector<std::int32_t> levelsAdvancedScores = std::vector<std::int32_t>(GameConst::packSizeAdvanced, 0);
  std::vector<std::int32_t> levelsExpertScores = std::vector<std::int32_t>(GameConst::packSizeExpert, 0);
  std::vector<std::int32_t> levelsMasterScores = std::vector<std::int32_t>(GameConst::packSizeMaster, 0);
  std::vector<std::int32_t> levelsCustomScores = std::vector<std::int32_t>(GameConst::customLevelSlots, 0);
  std::vector<bool> levelsBeginnerUsedHelp = std::vector<bool>(GameConst::packSizeBeginner, false);
  std::vector<bool> levelsEasyUsedHelp = std::vector<bool>(GameConst::packSizeEasy, false);
  std::vector<bool> levelsNormalUsedHelp = std::vector<bool>(GameConst::packSizeNormal, false);
  std::vector<bool> levelsAdvancedUsedHelp = std::vector<bool>(GameConst::packSizeAdvanced, false);
  std::vector<bool> levelsExpertUsedHelp = std::vector<bool>(GameConst::packSizeExpert, false);
  std::vector<bool> levelsMasterUsedHelp = std::vector<bool>(GameConst::packSizeMaster, false);
  std::vector<bool> levelsCustomUsedHelp = std::vector<bool>(GameConst::customLevelSlots, false);
  std::vector<std::int32_t> achievementsCounts = std::vector<std::int32_t>(GameConst::achievementSlots, 0);
  std::vector<bool> achievementsUnlocked = std::vector<bool>(GameConst::achievementSlots, false);
  // Exchanged with SaveStore::finishedGamesCount, so the two names differ for one value.
  std::int32_t soundsPlay = 0;
  std::int32_t soundsRun = 0;

  // Self is deduced as const when a record is written or checked and as non-const when it is read,
  // which lets one list serve both directions.
  template <typename Self, typename Fn>
  static void Fields(Self& r, Fn&& fn) {
    // The string is the key in stored saves, so it has to stay even if the member is renamed.
    // Under a changed key an old record's array would read as zeros.
    fn("levelsBeginnerStates", r.levelsBeginnerStates);
    fn("levelsEasyStates", r.levelsEasyStates);
    fn("levelsNormalStates", r.levelsNormalStates);
    fn("levelsAdvancedStates", r.levelsAdvancedStates);
    fn("levelsExpertStates", r.levelsExpertStates);
    fn("levelsMasterStates", r.levelsMasterStates);
    fn("levelsCustomStates", r.levelsCustomStates);
    fn("levelsBeginnerScores", r.levelsBeginnerScores);
    fn("levelsEasyScores", r.levelsEasyScores);
    fn("levelsNormalScores", r.levelsNormalScores);
    fn("levelsAdvancedScores", r.levelsAdvancedScores);
    fn("levelsExpertScores", r.levelsExpertScores);
    fn("levelsMasterScores", r.levelsMasterScores);
    fn("levelsCustomScores", r.levelsCustomScores);
    fn("levelsBeginnerUsedHelp", r.levelsBeginnerUsedHelp);
    fn("levelsEasyUsedHelp", r.levelsEasyUsedHelp);
    fn("levelsNormalUsedHelp", r.levelsNormalUsedHelp);
    fn("levelsAdvancedUsedHelp", r.levelsAdvancedUsedHelp);
    fn("levelsExpertUsedHelp", r.levelsExpertUsedHelp);
    fn("levelsMasterUsedHelp", r.levelsMasterUsedHelp);
    fn("levelsCustomUsedHelp", r.levelsCustomUsedHelp);
    fn("achievementsCounts", r.achievementsCounts);
    fn("achievementsUnlocked", r.achievementsUnlocked);
    fn("soundsPlay", r.soundsPlay);
    // A stored record without this key still loads: soundsRun stays 0, the other fields are read,
    // and HasLayout returns false, so SaveStore keeps the old string aside.
    fn("soundsRun", r.soundsRun);
  }
};

}  // namespace tonepath
