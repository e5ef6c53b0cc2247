/*
 * Turns pointer positions and direct path operations into steps of the shared stroke logic, which
 * work on the one GameData instance and yield a list of effects. Each such list goes through
 * Apply, which draws the effects on the board view or starts the win check. A win sets `isWin` in
 * the model, and from then on presses and moves are ignored.
 */
#include "editor/TouchDotsCenterEditor.h"

#include "board/BoardPicking.h"
#include "board/StrokePresentation.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "editor/LevelEditor.h"
#include "menus/WidgetSteps.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {

using widget_steps::PlaySound;
using widget_steps::Show;

void TouchDotsCenterEditor::OnMouseDownNew(platform::Vec2 point) {
  GameData& model = GameData::Instance();
  // A second press during a held stroke is dropped, so one stroke has to end before another
  // begins.
  if (model.isWin || model.isHolding) return;
  Apply(stroke.Press(model, PickBoardCell(point)));
}

void TouchDotsCenterEditor::OnMouseOverNew(platform::Vec2 point) {
  GameData& model = GameData::Instance();
  if (model.isWin || !model.isHolding) return;
  Apply(stroke.Move(model, PickBoardCell(point)));
}

// Unlike press and move, a release is passed on without looking at `isWin` or `isHolding`.
void TouchDotsCenterEditor::OnMouseUpNew() { Apply(stroke.Release(GameData::Instance())); }

void TouchDotsCenterEditor::ResetData() { stroke.ResetData(GameData::Instance()); }

std::optional<BoardPointerGrid> TouchDotsCenterEditor::PointerGrid() const { return BoardViewPointerGrid(linkDot); }

void TouchDotsCenterEditor::AppendPathCell(int32_t colour, int32_t cell) {
  // Effects are cleared first, here and in the three operations below, so that Apply gets those of
  // this step alone and does not present earlier ones again.
  stroke.ClearEffects();
  stroke.AppendPathCell(GameData::Instance(), colour, cell);
  Apply(stroke.effects());
}

void TouchDotsCenterEditor::RemovePathCell(int32_t colour, std::size_t position) {
  stroke.ClearEffects();
  stroke.RemovePathCell(GameData::Instance(), colour, position);
  Apply(stroke.effects());
}

void TouchDotsCenterEditor::ClearPath(int32_t colour) {
  stroke.ClearEffects();
  stroke.ClearPath(GameData::Instance(), colour);
  Apply(stroke.effects());
}

void TouchDotsCenterEditor::ExtendPath() {
  stroke.ClearEffects();
  stroke.ExtendPath(GameData::Instance());
  Apply(stroke.effects());
}

// Effects are handled in list order. A due win check goes to CheckWin, a counted move is dropped
// because a test shows no move counter, and the rest are drawn on the board.
void TouchDotsCenterEditor::Apply(const std::vector<StrokeEffect>& effects) {
  for (const StrokeEffect& effect : effects) {
    if (std::holds_alternative<stroke::WinCheckDue>(effect)) {
      CheckWin();
    } else if (!std::holds_alternative<stroke::MoveCounted>(effect)) {
      PresentStrokeEffect(effect, linkDot);
    }
  }
}

void TouchDotsCenterEditor::CheckWin() {
  GameData& model = GameData::Instance();
  // Makes repeated calls harmless: the hint and a stroke can both end here, but the panels and the
  // sound follow the first win only.
  if (model.isWin) return;
  int32_t joined = 0;
  for (int32_t flag : model.linkedVorkets) joined += flag == 1 ? 1 : 0;
  // With a `winLinkCount` of 4, three joined pairs return here and the fourth goes on to the win.
  if (joined < model.winLinkCount) return;

  model.isHolding = false;
  model.isWin = true;
  // Without an editor the win is still recorded in the model, and the dialog state and sound below
  // still follow.
  if (levelEditor != nullptr) {
    LevelEditor& e = *levelEditor;
    if (e.jsonFieldColorsInfoText != nullptr) {
      e.jsonFieldColorsInfoText->text = e.textSuccessLevelTest;
      e.jsonFieldColorsInfoText->fontSharedMaterial = GlobalState::dayMode ? e.fontColorSuccessTestDayModeMaterial
                                                                           : e.fontColorSuccessTestNightModeMaterial;
    }
    Show(e.saveLevelGO, true);
    Show(e.levelTextInfo, false);
    Show(e.exitEditorGO, false);
  }
  GlobalState::editorDialog = EditorDialog::SaveInEditor;
  PlaySound(SoundId::winner1Star);
}

}  // namespace tonepath
