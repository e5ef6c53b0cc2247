#include "editor/UseHelpEditor.h"

#include "board/LinkDot.h"
#include "board/UseHelp.h"
#include "core/GameData.h"
#include "editor/TouchDotsCenterEditor.h"

namespace tonepath {

void UseHelpEditor::UseHelpNow() {
  GameData& model = GameData::Instance();
  if (linkDot != nullptr) {
    linkDot->ClearData();
    linkDot->Init(false, false);
  }
  // Only the level's own pairs: laying a pair the level does not have would clear the path of the colour
  // that pair's place names, which another pair may wear.
  for (int32_t pair = 0; pair < model.dotPoses.Count(); ++pair) LaySolution(model, tContainer, pair);
  if (touchDotsCenterEditor != nullptr) touchDotsCenterEditor->CheckWin();
}

}  // namespace tonepath
