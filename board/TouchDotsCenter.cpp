/*
 * Feeds pointer events to the stroke logic and acts on the effects it returns. Apply walks the
 * returned list in order and sends move counts to the GUI hub, win checks to CheckWin and the rest
 * to PresentStrokeEffect. CheckWin compares the joined pairs with winLinkCount; when none is left
 * open it sets isWin, which stops further presses and moves, stores the result and opens the
 * finish menu.
 */
#include "board/TouchDotsCenter.h"

#include "board/BoardGuiHub.h"
#include "board/BoardPicking.h"
#include "board/LinkDot.h"
#include "board/StrokePresentation.h"
#include "core/GameData.h"
#include "core/Packs.h"
#include "platform/engine/GameObject.h"

namespace tonepath {

void TouchDotsCenter::OnMouseDownNew(platform::Vec2 point) {
  GameData& model = GameData::Instance();
  // A press during a held stroke is dropped, so it cannot restart that stroke.
  if (model.isWin || model.isHolding) return;
  Apply(stroke.Press(model, PickBoardCell(point)));
}

void TouchDotsCenter::OnMouseOverNew(platform::Vec2 point) {
  GameData& model = GameData::Instance();
  if (model.isWin || !model.isHolding) return;
  Apply(stroke.Move(model, PickBoardCell(point)));
}

void TouchDotsCenter::OnMouseUpNew() { Apply(stroke.Release(GameData::Instance())); }

void TouchDotsCenter::ResetData() { stroke.ResetData(GameData::Instance()); }

std::optional<BoardPointerGrid> TouchDotsCenter::PointerGrid() const { return BoardViewPointerGrid(linkDot); }

void TouchDotsCenter::AppendPathCell(int32_t colour, int32_t cell) {
  // Path edits append to the list; without this, Apply would show and play the effects of the
  // previous event again.
  stroke.ClearEffects();
  stroke.AppendPathCell(GameData::Instance(), colour, cell);
  Apply(stroke.effects());
}

void TouchDotsCenter::RemovePathCell(int32_t colour, std::size_t position) {
  stroke.ClearEffects();
  stroke.RemovePathCell(GameData::Instance(), colour, position);
  Apply(stroke.effects());
}

void TouchDotsCenter::ClearPath(int32_t colour) {
  stroke.ClearEffects();
  stroke.ClearPath(GameData::Instance(), colour);
  Apply(stroke.effects());
}

void TouchDotsCenter::ExtendPath() {
  stroke.ClearEffects();
  stroke.ExtendPath(GameData::Instance());
  Apply(stroke.effects());
}

// The list belongs to `stroke`, so nothing called from this loop may call a StrokeLogic method
// that changes it while it is being walked.
void TouchDotsCenter::Apply(const std::vector<StrokeEffect>& effects) {
  for (const StrokeEffect& effect : effects) {
    if (const auto* moved = std::get_if<stroke::MoveCounted>(&effect)) {
      if (guiManager) guiManager->InsertLevelTriesCount(moved->moves);
    } else if (std::holds_alternative<stroke::WinCheckDue>(effect)) {
      CheckWin();
    } else {
      PresentStrokeEffect(effect, linkDot);
    }
  }
}

void TouchDotsCenter::ComputeStarThresholds() {
  // The qualifier is needed: unqualified, the name finds this member function, which takes no
  // argument.
  const StarThresholds t = tonepath::ComputeStarThresholds(GameData::Instance().winLinkCount);
  threeStarTries = t.threeStarTries;
  twoStarTries = t.twoStarTries;
  oneStarTries = t.oneStarTries;
}

namespace {

// Stores a won result into one pack's arrays: stars never fall; the best score and its hint flag change
// together, only for a better (or first) result.
void StoreResult(const Pack& pack, int32_t level, int32_t tries, int32_t earned, const GameData& model) {
  // Counts replays as well, and comes before the index check, so a win without a level index still
  // counts.
  ++*pack.winCounter;
  if (level < 0) return;
  const auto i = static_cast<std::size_t>(level);
  SaveStore::Ints& stars = *pack.levelStates;
  SaveStore::Ints& scores = *pack.levelScores;
  SaveStore::Bools& usedHelp = *pack.levelUsedHelp;
  if (i < stars.size()) {
    auto& stored = stars[i];
    if (earned == 3 || (earned == 2 && stored <= 1) || (earned == 1 && stored < 1)) stored = earned;
  }
  if (i < scores.size() && i < usedHelp.size()) {
    const int32_t best = scores[i];
    // A best of 0 means no result yet, so a first win is stored whatever its count. With a best of
    // 9 on a level of 6 pairs, 8 tries replace it, while 9 or 5 leave both score and hint flag
    // alone.
    if (best != 0 && (tries >= best || tries < model.winLinkCount)) return;
    scores[i] = tries;
    usedHelp[i] = model.tipUsed >= 1;
  }
}

}  // namespace

void TouchDotsCenter::CheckWin() {
  GameData& model = GameData::Instance();
  if (model.isWin) return;
  int32_t joined = 0;
  for (int32_t flag : model.linkedVorkets) joined += flag == 1 ? 1 : 0;
  // The cast truncates: 2 of 3 pairs show 66. A level without pairs takes the 100 branch, which
  // avoids dividing by zero.
  const int32_t percent =
      model.winLinkCount > 0
          ? static_cast<int32_t>(static_cast<float>(joined) / static_cast<float>(model.winLinkCount) * 100.0f)
          : 100;
  if (guiManager) guiManager->InsertLevelProgressCompleteCount(percent);
  if (joined < model.winLinkCount) return;

  model.isHolding = false;
  model.isWin = true;
  // UseHelpNow has already added each hint to triesCount, so a hint weighs two here: six counted
  // strokes and one hint give 7 + 1 = 8.
  const int32_t tries = model.triesCount + model.tipUsed;
  ComputeStarThresholds();

  const int32_t stars = StarsFor(tries, {threeStarTries, twoStarTries, oneStarTries});
  const Pack* pack = FindPack(model.difficulty);
  if (pack == nullptr) {
    if (guiManager) guiManager->ShowFinishGameMenu();
    return;
  }
  StoreResult(*pack, model.cLevel, tries, stars, model);
  model.finishedStarsCount = stars;
  if (guiManager) guiManager->ShowFinishGameMenu();
}

}  // namespace tonepath
