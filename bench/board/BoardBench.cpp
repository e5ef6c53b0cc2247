// The board's two hot paths on the largest board: a level build with warm pools (ClearData + Init, as
// every level start does) and one pointer move of a stroke that holds a long path. The build reports the
// allocations it makes as the counter "allocs" (per build).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationCount.h"
#include "board/BoardSprites.h"
#include "board/BoardViewScene.h"
#include "board/LinkDot.h"
#include "board/TouchDotsCenter.h"
#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/store/TextResources.h"

namespace {

using tonepath::GameData;

// The cells of a 12 x 12 board in a snake: row 0 left to right, row 1 right to left, and so on.
std::pair<int, int> SnakeCell(int i) {
  const int y = i / 12;
  const int x = y % 2 == 0 ? i % 12 : 11 - i % 12;
  return {x, y};
}

// One pair whose dots sit at the two ends of the snake, so a stroke can hold a path of up to 144 cells.
std::string SnakeLevel() {
  std::string text = "{\"r\":12,\"c\":12,\"l\":[{\"v\":[";
  for (int i = 0; i < 144; ++i) {
    const auto [x, y] = SnakeCell(i);
    text += (i ? "," : "") + std::string("{\"x\":") + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
  }
  return text + "]}],\"d\":[{\"b\":1}]}";
}

// Twelve pairs, one per row, as a full 12 x 12 level of the packs would have.
std::string RowsLevel() {
  std::string text = "{\"r\":12,\"c\":12,\"l\":[";
  for (int y = 0; y < 12; ++y) {
    text += y ? ",{\"v\":[" : "{\"v\":[";
    for (int x = 0; x < 12; ++x)
      text += (x ? "," : "") + std::string("{\"x\":") + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    text += "]}";
  }
  text += "],\"d\":[";
  for (int y = 0; y < 12; ++y) text += (y ? "," : "") + std::string("{\"b\":") + std::to_string(y + 1) + "}";
  return text + "]}";
}

// A data folder with pack 0 = {rows level, snake level}, the engine and the board view.
struct Board {
  Board() {
    root = std::filesystem::temp_directory_path() / ("tonepath_board_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "levels");
    std::ofstream(root / "levels" / "0", std::ios::binary) << RowsLevel() << "\n" << SnakeLevel() << "\n";
    platform::TextResources::SetRoot(root);
    GameData::Instance().isTesting = false;
    GameData::Instance().difficulty = 0;
    view = tonepath::BuildBoardView(engine.activeScene());
  }
  ~Board() {
    platform::TextResources::SetRoot({});
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  void Build(int level) {
    GameData::Instance().cLevel = level;
    GameData::Instance().ResetLevelStats();
    view.linkDot->ClearData();
    view.linkDot->Init(true, true);
  }

  std::filesystem::path root;
  platform::Engine engine;
  tonepath::BoardViewObjects view;
};

platform::Vec2 Centre(std::pair<int, int> cell) {
  const float cw = tonepath::kBoardFrameUnits / 12.0f;
  return {cw * (static_cast<float>(cell.first) + 0.5f) - tonepath::kBoardFrameUnits / 2,
          cw * (static_cast<float>(cell.second) + 0.5f) - tonepath::kBoardFrameUnits / 2};
}

void BM_ClearDataInit12x12WarmPools(benchmark::State& state) {
  Board board;
  board.Build(0);  // grows the pools to the board once
  const long copies = board.view.linkDot->pools.copiesMade();
  const std::uint64_t allocationsBefore = bench::AllocationsSoFar();
  for (auto _ : state) {
    board.Build(0);
    benchmark::DoNotOptimize(board.view.linkDot->GetBgGO(11, 11));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationsSoFar() - allocationsBefore),
                                                benchmark::Counter::kAvgIterations);
  if (board.view.linkDot->pools.copiesMade() != copies) state.SkipWithError("a warm build made new copies");
}
BENCHMARK(BM_ClearDataInit12x12WarmPools)->Unit(benchmark::kMicrosecond);

// Holds the snake's path up to cell 140 and moves back and forth between cells 139 and 140: every move
// is one OnMouseOverNew that shortens or extends a path of about 140 cells.
void BM_OnMouseOverNew12x12LongPath(benchmark::State& state) {
  Board board;
  board.Build(1);
  auto& input = board.engine.activeScene().CreateObject("touchDotsCenter").AddComponent<tonepath::TouchDotsCenter>();
  input.linkDot = board.view.linkDot;
  input.OnMouseDownNew(Centre(SnakeCell(0)));
  for (int i = 1; i <= 140; ++i) input.OnMouseOverNew(Centre(SnakeCell(i)));
  if (GameData::Instance().paths[1].size() != 141) state.SkipWithError("the long path was not drawn");
  const platform::Vec2 back = Centre(SnakeCell(139));
  const platform::Vec2 ahead = Centre(SnakeCell(140));
  bool forward = false;
  for (auto _ : state) {
    input.OnMouseOverNew(forward ? ahead : back);
    forward = !forward;
  }
  if (GameData::Instance().paths[1].size() < 140) state.SkipWithError("the path lost cells");
  input.OnMouseUpNew();
}
BENCHMARK(BM_OnMouseOverNew12x12LongPath);

}  // namespace
