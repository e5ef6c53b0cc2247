#include "board/UseHelp.h"

#include <string>

#include "board/BoardGuiHub.h"
#include "board/LinkDot.h"
#include "board/TouchDotsCenter.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

namespace {

const char* LinkPrefix(int32_t dx, int32_t dy) {
  if (dx == 1 && dy == 0) return "linkr";
  if (dx == -1 && dy == 0) return "linkl";
  if (dx == 0 && dy == 1) return "linku";
  if (dx == 0 && dy == -1) return "linkd";
  return "";
}

}  // namespace

void LaySolution(GameData& model, platform::GameObject* linkContainer, int32_t colour) {
  if (colour <= 0) return;
  const auto c = static_cast<std::size_t>(colour);
  if (c >= model.paths.size()) return;
  auto& path = model.paths[c];
  path.clear();
  const platform::JsonNode& points = model.dotPoses[colour - 1]["v"];
  const int32_t n = model.bsize;
  const auto cells = model.ColorData.size();
  auto onBoard = [&](int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < n && y < n && static_cast<std::size_t>(x + y * n) < cells;
  };

  int32_t paletteIndex = colour;
  if (model.customColorsOK) paletteIndex = model.dotColors[colour - 1]["b"].AsInt();
  const bool inPalette = paletteIndex >= 0 && static_cast<std::size_t>(paletteIndex) < model.colors.size();

  for (int i = 1; i < points.Count(); ++i) {
    const int32_t px = points[i - 1]["x"].AsInt();
    const int32_t py = points[i - 1]["y"].AsInt();
    const int32_t x = points[i]["x"].AsInt();
    const int32_t y = points[i]["y"].AsInt();
    // A step that leaves the board cannot be laid; the rest of the line is dropped with it.
    if (!onBoard(px, py) || !onBoard(x, y)) break;
    if (i == 1) path.push_back(px + py * n);
    path.push_back(x + y * n);
    model.ColorData[static_cast<std::size_t>(x + y * n)] = colour;

    const std::string name = LinkPrefix(x - px, y - py) + std::to_string(px) + "_" + std::to_string(py);
    if (linkContainer)
      if (platform::GameObject* link = linkContainer->FindChild(name)) {
        if (auto* renderer = link->GetComponent<platform::SpriteRenderer>(); renderer && inPalette)
          renderer->color = model.colors[static_cast<std::size_t>(paletteIndex)];
        link->SetActive(true);
      }
    if (c < model.linkedVorkets.size()) model.linkedVorkets[c] = 1;
  }
}

void UseHelp::UseHelpNow() {
  GameData& model = GameData::Instance();
  if (linkDot) {
    linkDot->ClearData();
    linkDot->Init(false, false);
  }
  for (std::size_t c = 1; c < model.recordedVorkets.size(); ++c)
    if (model.recordedVorkets[c] == 0) {
      model.recordedVorkets[c] = 1;
      break;
    }
  for (std::size_t c = 1; c < model.paths.size(); ++c)
    if (c < model.recordedVorkets.size() && model.recordedVorkets[c] != 0)
      LaySolution(model, tContainer, static_cast<int32_t>(c));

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
