// Saving the recorded level into a custom slot: the slot's text and used mark, its status afterwards,
// and the results a slot keeps only while it holds the same level.
#include <string>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

// The tests save drawn levels into a custom slot and read the result from the slot arrays, the
// stored preferences and the editor's status text. Save() writes to the slot the selector stands
// on, so a slot is selected before each save. The helpers step the selector there, plant known
// results in the slot, and tell whether these are still whole or fully cleared.
class LevelEditorSaveTest : public test::EditorSceneFixture {
 protected:
  static constexpr int kSlot = 3;
  // Steps the selector up until it arrives, so the slot must be one that PlusSavePosition() can
  // reach, or the loop never ends.
  void SelectSlot(int slot) {
    while (editor->savePosition != slot) editor->PlusSavePosition();
  }
  static void GiveTheSlotResults() {
    SaveStore::levelStatesCustom[kSlot] = 3;
    SaveStore::levelScoresCustom[kSlot] = 7;
    SaveStore::levelUsedHelpCustom[kSlot] = true;
  }
  static bool SlotHasResults() {
    return SaveStore::levelStatesCustom[kSlot] == 3 && SaveStore::levelScoresCustom[kSlot] == 7 &&
           SaveStore::levelUsedHelpCustom[kSlot];
  }
  // Not the opposite of SlotHasResults(): a slot cleared only in part fails both checks.
  static bool SlotIsClear() {
    return SaveStore::levelStatesCustom[kSlot] == 0 && SaveStore::levelScoresCustom[kSlot] == 0 &&
           !SaveStore::levelUsedHelpCustom[kSlot];
  }
};

TEST_F(LevelEditorSaveTest, TheSlotHoldsTheRecordedLevelAndShowsItsStatus) {
  Draw({{1, {{0, 0}, {1, 0}}}, {3, {{0, 2}, {0, 3}, {1, 3}}}});
  SelectSlot(kSlot);
  EXPECT_EQ(editor->txtSavePosition->text, "4");
  EXPECT_EQ(editor->txtSavePositionStatus->text, "There is no level here.");
  editor->Save();
  EXPECT_EQ(SaveStore::LoadCustomLevel(kSlot), JsonText());
  EXPECT_TRUE(SaveStore::customSlotUsed[kSlot]);
  EXPECT_EQ(editor->txtSavePositionStatus->text, "Colours: 2 \nGrid: 5x5");
  EXPECT_EQ(GlobalState::saveToPositionStatus, LevelDataStatus::OK);
  // Opens a second PlayerPrefs on the same file, so the text must come from disk and not from the
  // shared instance's memory.
  EXPECT_EQ(platform::PlayerPrefs(platform::PlayerPrefs::Shared().file()).GetString("DataCL3"), JsonText())
      << "the slot is on disk";
}

TEST_F(LevelEditorSaveTest, ANewLevelInASlotStartsWithoutTheOldLevelsResults) {
  Draw({{1, {{0, 0}, {1, 0}}}});
  const std::string first = JsonText();
  SaveStore::SaveCustomLevel(kSlot, first);
  GiveTheSlotResults();
  SelectSlot(kSlot);

  editor->Save();
  EXPECT_TRUE(SlotHasResults()) << "the same level saved again keeps its results";

  Draw({{2, {{4, 4}, {4, 3}}}});
  // If both drawings gave the same text, Save() would be right to keep the results and the checks
  // below would prove nothing.
  ASSERT_NE(JsonText(), first);
  const std::string progress = platform::PlayerPrefs::Shared().GetString(SaveStore::progressKey);
  editor->Save();
  EXPECT_TRUE(SlotIsClear());
  EXPECT_NE(platform::PlayerPrefs::Shared().GetString(SaveStore::progressKey), progress) << "the progress is saved";
  // Reading the progress back after the relaunch shows that the cleared results were written, not
  // just changed in memory.
  folders_->Relaunch();
  SaveStore::LoadProgressVersion();
  SaveStore::LoadProgress();
  EXPECT_TRUE(SlotIsClear()) << "also on disk";
}

// With nothing recorded, Save() removes the used mark but leaves the stored text, so a slot with
// text in it is not necessarily in use.
TEST_F(LevelEditorSaveTest, NothingRecordedFreesTheSlotAndKeepsItsText) {
  SaveStore::SaveCustomLevel(kSlot, "{\"r\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}]}");
  SelectSlot(kSlot);
  editor->Save();
  EXPECT_FALSE(SaveStore::customSlotUsed[kSlot]);
  EXPECT_FALSE(SaveStore::LoadCustomLevel(kSlot).empty());
}

}  // namespace
}  // namespace tonepath
