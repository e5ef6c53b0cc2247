#pragma once
// A running engine with the board view of BuildBoardView, and a pack 0 written to a temporary data folder
// so LinkDot::Init loads its levels the way the game does (row k of the pack is level k). The board sits
// at the world origin: its frame is kBoardFrameUnits wide, so cell (x, y) of an n x n board is centred at
// CellCentre(x, y, n).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSprites.h"
#include "board/BoardViewScene.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "tests/support/GameFolders.h"

namespace tonepath::test {

// A level text: size n and the given paths, each a list of (x, y); colours only when given.
inline std::string LevelText(int n, const std::vector<std::vector<std::pair<int, int>>>& paths,
                             const std::vector<int>& colours = {}) {
  std::string text = "{\"r\":" + std::to_string(n) + ",\"c\":" + std::to_string(n) + ",\"l\":[";
  for (std::size_t k = 0; k < paths.size(); ++k) {
    text += k ? ",{\"v\":[" : "{\"v\":[";
    for (std::size_t i = 0; i < paths[k].size(); ++i)
      text += (i ? "," : "") + std::string("{\"x\":") + std::to_string(paths[k][i].first) +
              ",\"y\":" + std::to_string(paths[k][i].second) + "}";
    text += "]}";
  }
  text += "]";
  if (!colours.empty()) {
    text += ",\"d\":[";
    for (std::size_t k = 0; k < colours.size(); ++k) text += (k ? "," : "") + std::string("{\"b\":") + std::to_string(colours[k]) + "}";
    text += "]";
  }
  return text + "}";
}

inline platform::Vec2 CellCentre(int x, int y, int n) {
  const float cw = kBoardFrameUnits / static_cast<float>(n);
  return {cw * (static_cast<float>(x) + 0.5f) - kBoardFrameUnits / 2, cw * (static_cast<float>(y) + 0.5f) - kBoardFrameUnits / 2};
}

class BoardSceneFixture : public ::testing::Test {
 protected:
  // The rows of pack 0 for this fixture.
  virtual std::vector<std::string> PackRows() const = 0;

  void SetUp() override {
    const GameFolders& folders = folders_.emplace("board", GameFolders::Texts::own);
    std::filesystem::create_directories(folders.root() / "data" / "levels");
    {
      std::ofstream pack(folders.root() / "data" / "levels" / "0", std::ios::binary);
      for (const std::string& row : PackRows()) pack << row << "\n";
    }
    model().isTesting = false;
    model().isHolding = false;  // a stroke left held by an earlier test
    model().difficulty = 0;
    model().cLevel = 0;
    model().ResetLevelStats();
    view = BuildBoardView(engine.activeScene());
  }
  void TearDown() override { folders_.reset(); }

  // Builds level `row` of the pack as a level start does.
  void Build(int row, bool resetRecorded = true, bool animateDots = true) {
    model().cLevel = row;
    model().ResetLevelStats();
    view.linkDot->ClearData();
    view.linkDot->Init(resetRecorded, animateDots);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 30.0f);
  }
  static GameData& model() { return GameData::Instance(); }
  LinkDot& linkDot() { return *view.linkDot; }

  platform::Engine engine;
  BoardViewObjects view;
  std::optional<GameFolders> folders_;
};

}  // namespace tonepath::test
