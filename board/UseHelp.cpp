/*
 * Reveals one more pair per hint and lays the revealed pairs on the board. UseHelpNow sets a flag
 * in recordedVorkets, then LaySolution writes each flagged pair into paths, ColorData and
 * linkedVorkets. The counters and the win check come last, because CheckWin reads linkedVorkets
 * for the win and both counters for the score.
 */
#include "board/UseHelp.h"

#include <string>

#include "board/BoardGuiHub.h"
#include "board/LinkDot.h"
#include "board/PairColour.h"
#include "board/TouchDotsCenter.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

namespace {

// Matches only a step of one cell along one axis; other steps get no prefix.
const char* LinkPrefix(int32_t dx, int32_t dy) {
  if (dx == 1 && dy == 0) return "linkr";
  if (dx == -1 && dy == 0) return "linkl";
  if (dx == 0 && dy == 1) return "linku";
  if (dx == 0 && dy == -1) return "linkd";
  return "";
}

bool Recorded(const GameData& model, int32_t colour) {
  return colour > 0 && static_cast<std::size_t>(colour) < model.recordedVorkets.size() &&
         model.recordedVorkets[static_cast<std::size_t>(colour)] != 0;
}

}  // namespace

void LaySolution(GameData& model, platform::GameObject* linkContainer, int32_t pair) {
  const int32_t colour = PairColour(model, pair);
  if (pair < 0 || colour <= 0) return;
  const auto c = static_cast<std::size_t>(colour);
  if (c >= model.paths.size()) return;
  auto& path = model.paths[c];
  // Emptied first, so laying the same pair again at the next hint does not append its cells twice.
  path.clear();
  const platform::JsonNode& points = model.dotPoses[pair]["v"];
  const int32_t n = model.bsize;
  const auto cells = model.ColorData.size();
  // The test against ColorData's size keeps the write below in range even if the array and bsize
  // disagree.
  auto onBoard = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < n && y < n && static_cast<std::size_t>(x + y * n) < cells;
  };
  const bool inPalette = c < model.colors.size();

  for (int i = 1; i < points.Count(); ++i) {
    const int32_t px = points[i - 1]["x"].AsInt();
    const int32_t py = points[i - 1]["y"].AsInt();
    const int32_t x = points[i]["x"].AsInt();
    const int32_t y = points[i]["y"].AsInt();
    // A step that leaves the board cannot be laid; the rest of the line is dropped with it.
    if (!onBoard(px, py) || !onBoard(x, y)) break;
    // The first cell enters the path together with the first valid step. With bsize 5, the points
    // (0,0), (1,0), (1,1) give the path 0, 1, 6.
    if (i == 1) path.push_back(px + py * n);
    path.push_back(x + y * n);
    model.ColorData[static_cast<std::size_t>(x + y * n)] = colour;

    // The link is named after the cell the step leaves: going from (2,3) to (3,3) looks up
    // linkr2_3.
    const std::string name = LinkPrefix(x - px, y - py) + std::to_string(px) + "_" + std::to_string(py);
    if (linkContainer)
      if (platform::GameObject* link = linkContainer->FindChild(name)) {
        if (auto* renderer = link->GetComponent<platform::SpriteRenderer>(); renderer && inPalette)
          renderer->color = model.colors[c];
        link->SetActive(true);
      }
    // Set inside the loop, so a line of which no step could be laid is not marked as joined.
    if (c < model.linkedVorkets.size()) model.linkedVorkets[c] = 1;
  }
}

void UseHelp::UseHelpNow() {
  GameData& model = GameData::Instance();
  if (linkDot) {
    linkDot->ClearData();
    linkDot->Init(false, false);
  }
  const int32_t pairs = model.dotPoses.Count();
  for (int32_t k = 0; k < pairs; ++k) {
    const int32_t colour = PairColour(model, k);
    // The range test is repeated because Recorded also returns false for a colour outside the
    // array, and the write below would then miss it. When no unrecorded pair is left, the loop
    // ends without a new mark.
    if (colour > 0 && static_cast<std::size_t>(colour) < model.recordedVorkets.size() && !Recorded(model, colour)) {
      model.recordedVorkets[static_cast<std::size_t>(colour)] = 1;
      break;
    }
  }
  for (int32_t k = 0; k < pairs; ++k)
    if (Recorded(model, PairColour(model, k))) LaySolution(model, tContainer, k);

  model.tipUsed += 1;
  model.triesCount += 1;
  BoardGuiHub* hub = touchDotsCenter ? touchDotsCenter->guiManager : nullptr;
  if (hub) {
    hub->InsertLevelTriesCount(model.triesCount);
    hub->InsertLevelHelpUsedCount(model.tipUsed);
    hub->InsertUsedHelpCount(model.tipUsed);
  }
  if (touchDotsCenter) touchDotsCenter->CheckWin();
}

}  // namespace tonepath
