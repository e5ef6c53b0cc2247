/*
 * Plays whole strokes on a built board and keeps the hub's calls in lists that tests compare
 * afterwards. SetUp lets the base class build the view first, then hangs a stroke input and a hint
 * object on the same LinkDot. A test calls Start to choose the level, and only then plays strokes,
 * because the points of a stroke are worked out from the board size in the level model.
 */
#pragma once
// The board view with its stroke input and hints, a GUI hub that records what it is told, and strokes
// played through world points the way the input part delivers them.

#include <vector>

#include "board/BoardGuiHub.h"
#include "board/TouchDotsCenter.h"
#include "board/UseHelp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/BoardSceneFixture.h"

namespace tonepath::test {

struct RecordingHub : BoardGuiHub {
  std::vector<int32_t> tries, progress, helpNotes, helpCounts;
  int finishes = 0;
  void InsertLevelTriesCount(int32_t v) override { tries.push_back(v); }
  void InsertLevelProgressCompleteCount(int32_t v) override { progress.push_back(v); }
  void InsertLevelHelpUsedCount(int32_t v) override { helpNotes.push_back(v); }
  void InsertUsedHelpCount(int32_t v) override { helpCounts.push_back(v); }
  void ShowFinishGameMenu() override { ++finishes; }
};

class BoardPlayFixture : public BoardSceneFixture {
 protected:
  void SetUp() override {
    BoardSceneFixture::SetUp();
    platform::GameObject& input = engine.activeScene().CreateObject("touchDotsCenter");
    center = &input.AddComponent<TouchDotsCenter>();
    center->guiManager = &hub;
    // The view is filled by the base SetUp, so this wiring has to come after it.
    center->linkDot = view.linkDot;
    help = &engine.activeScene().CreateObject("useHelp").AddComponent<UseHelp>();
    help->linkDot = view.linkDot;
    help->touchDotsCenter = center;
    help->tContainer = view.container;
  }
  void Start(int row) {
    center->ResetData();
    Build(row);
  }
  // Press on the first cell, move over the others, release.
  void Stroke(const std::vector<std::pair<int, int>>& cells) {
    const int n = model().bsize;
    // The list must hold at least one cell, since front() on an empty vector is undefined.
    center->OnMouseDownNew(CellCentre(cells.front().first, cells.front().second, n));
    for (std::size_t i = 1; i < cells.size(); ++i) center->OnMouseOverNew(CellCentre(cells[i].first, cells[i].second, n));
    center->OnMouseUpNew();
  }
  void StrokeRow(int y, int fromX, int toX) {
    std::vector<std::pair<int, int>> cells;
    // Both ends are included and either direction works: 3 to 1 visits 3, 2, 1. Equal ends give
    // one cell, a press and a release without a move.
    for (int x = fromX; fromX <= toX ? x <= toX : x >= toX; x += fromX <= toX ? 1 : -1) cells.push_back({x, y});
    Stroke(cells);
  }
  platform::Color32 LinkColour(const char* name) const {
    const platform::GameObject* link = view.container->FindChild(name);
    // A missing link answers an odd colour, so a comparison fails instead of a null being
    // followed.
    return link ? link->GetComponent<platform::SpriteRenderer>()->color.ToColor32() : platform::Color32{1, 2, 3, 4};
  }
  platform::Color32 Palette(int c) const { return model().colors[static_cast<std::size_t>(c)]; }

  RecordingHub hub;
  TouchDotsCenter* center = nullptr;
  UseHelp* help = nullptr;
};

}  // namespace tonepath::test
