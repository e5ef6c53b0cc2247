// Random strokes, checked after every event: the model stays consistent (tests/board/BoardModelFixture.h),
// the links the logic has coloured are exactly the steps of the paths, and a held stroke's end is the end
// of the held path. Once on made-up boards of every size, once on the shipped levels.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "board/StrokeLogic.h"
#include "core/GameData.h"
#include "tests/board/BoardModelFixture.h"

namespace tonepath {
namespace {

// The links as the board view would show them, replayed from the logic's effects.
class LinkShadow {
 public:
  explicit LinkShadow(int32_t n) : n_(n), colours_(static_cast<std::size_t>(n * n * 4), 0) {}

  void Apply(const std::vector<StrokeEffect>& effects) {
    for (const StrokeEffect& e : effects)
      if (const auto* link = std::get_if<stroke::LinkColoured>(&e)) {
        if (link->cell < 0 || link->cell >= n_ * n_) {
          outside_ = true;
          continue;
        }
        At(link->cell, link->side) = link->colour;
      }
  }

  // Empty when every path step's link has its path's colour and no other link is coloured.
  std::string Fault(const GameData& model) const {
    if (outside_) return "a link outside the board";
    std::size_t steps = 0;
    for (std::size_t c = 1; c < model.paths.size(); ++c) {
      const auto& path = model.paths[c];
      for (std::size_t i = 1; i < path.size(); ++i) {
        const int32_t d = path[i] - path[i - 1];
        const LinkSide side = d == 1 ? LinkSide::right : d == -1 ? LinkSide::left : d == n_ ? LinkSide::up : LinkSide::down;
        if (Get(path[i - 1], side) != static_cast<int32_t>(c))
          return "link of step " + std::to_string(i) + " of colour " + std::to_string(c);
        ++steps;
      }
    }
    const auto coloured = static_cast<std::size_t>(std::count_if(colours_.begin(), colours_.end(), [](int32_t v) { return v != 0; }));
    if (coloured != steps) return "a coloured link that no path step uses";
    return {};
  }

 private:
  int32_t& At(int32_t cell, LinkSide side) { return colours_[static_cast<std::size_t>(cell * 4 + static_cast<int>(side))]; }
  int32_t Get(int32_t cell, LinkSide side) const {
    return colours_[static_cast<std::size_t>(cell * 4 + static_cast<int>(side))];
  }
  int32_t n_;
  std::vector<int32_t> colours_;
  bool outside_ = false;
};

// Steps the pointer: mostly to a 4-neighbour, sometimes a diagonal, a jump, the same cell, or off the cells.
std::optional<BoardCell> NextPoint(std::mt19937& rng, BoardCell from, int32_t n) {
  const int kind = std::uniform_int_distribution<int>(0, 19)(rng);
  auto any = std::uniform_int_distribution<int32_t>(-1, n);
  if (kind == 0) return std::nullopt;
  if (kind == 1) return BoardCell{any(rng), any(rng)};
  static const BoardCell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {0, 0}};
  const auto& s = steps[std::uniform_int_distribution<std::size_t>(0, kind < 4 ? 5 : 3)(rng)];
  return BoardCell{from.x + s.x, from.y + s.y};
}

// Plays strokes on the model in place and checks it after every event. A stroke presses at `press` and
// follows `route` (when given), then wanders at random; the win check of a release marks the level won when
// every pair is joined, as the game's does.
class StrokeWalk {
 public:
  StrokeWalk(GameData& model, std::mt19937& rng) : model_(model), rng_(rng), links_(model.bsize) {}

  void Stroke(BoardCell press, const std::vector<BoardCell>& route, int wander, bool strays = true) {
    Check(logic_.Press(model_, press), "press");
    BoardCell at = press;
    for (const BoardCell& cell : route) {
      // Now and then a stray sample between two cells of the route.
      if (strays && std::uniform_int_distribution<int>(0, 9)(rng_) == 0) Move(NextPoint(rng_, at, model_.bsize), at);
      Move(cell, at);
      // A cut leaves the cell to the next sample; the pointer, still on it, sends one.
      if (logic_.idLast == -1) Move(cell, at);
    }
    for (int m = 0; m < wander; ++m) Move(NextPoint(rng_, at, model_.bsize), at);
    const auto& released = logic_.Release(model_);
    for (const StrokeEffect& e : released)
      if (std::holds_alternative<stroke::WinCheckDue>(e)) {
        int joined = 0;
        for (int32_t flag : model_.linkedVorkets) joined += flag == 1;
        if (joined >= model_.winLinkCount) model_.isWin = true;
      }
    Check(released, "release");
    if (model_.isHolding) fault_ = "holding after release";
  }

  const std::string& fault() const { return fault_; }
  int joins = 0;
  int cuts = 0;

 private:
  void Move(std::optional<BoardCell> cell, BoardCell& at) {
    if (cell) at = *cell;
    const auto& effects = logic_.Move(model_, cell);
    for (const StrokeEffect& e : effects) {
      joins += std::holds_alternative<stroke::PairJoined>(e);
      cuts += std::holds_alternative<stroke::CellCleared>(e);
    }
    Check(effects, "move");
  }
  void Check(const std::vector<StrokeEffect>& effects, const char* event) {
    links_.Apply(effects);
    if (!fault_.empty()) return;
    std::string fault = test::ModelFault(model_);
    if (fault.empty()) fault = links_.Fault(model_);
    if (fault.empty()) fault = test::HoldFault(model_);
    if (!fault.empty()) fault_ = std::string(event) + ": " + fault;
  }

  GameData& model_;
  std::mt19937& rng_;
  StrokeLogic logic_;
  LinkShadow links_;
  std::string fault_;
};

std::vector<test::Pair> RandomPairs(std::mt19937& rng, int32_t n) {
  std::vector<int32_t> cells(static_cast<std::size_t>(n * n));
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int32_t>(i);
  std::shuffle(cells.begin(), cells.end(), rng);
  const int32_t pairs = std::uniform_int_distribution<int32_t>(1, std::min(16, n * n / 2))(rng);
  std::vector<test::Pair> result;
  for (int32_t k = 0; k < pairs; ++k)
    result.push_back({CellAt(cells[static_cast<std::size_t>(2 * k)], n), CellAt(cells[static_cast<std::size_t>(2 * k + 1)], n)});
  return result;
}

TEST(StrokeLogicPropertyTest, RandomStrokesKeepTheModelConsistent) {
  std::mt19937 rng(20261230);
  int joins = 0;
  int cuts = 0;
  for (int level = 0; level < 60; ++level) {
    const int32_t n = std::uniform_int_distribution<int32_t>(5, 12)(rng);
    const auto pairs = RandomPairs(rng, n);
    auto& model = test::ResetModel(n, pairs);
    StrokeWalk walk(model, rng);
    for (int strokeNo = 0; strokeNo < 60; ++strokeNo) {
      // Half the strokes start on a dot, so paths actually grow.
      const auto& pair = pairs[std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(rng)];
      const BoardCell at = strokeNo % 2 ? pair.first
                                        : BoardCell{std::uniform_int_distribution<int32_t>(0, n - 1)(rng),
                                                    std::uniform_int_distribution<int32_t>(0, n - 1)(rng)};
      walk.Stroke(at, {}, std::uniform_int_distribution<int>(0, 40)(rng));
      ASSERT_EQ(walk.fault(), "") << "level " << level << " stroke " << strokeNo;
    }
    joins += walk.joins;
    cuts += walk.cuts;
  }
  // The walk must reach the interesting cases, or the property says little.
  EXPECT_GT(joins, 20);
  EXPECT_GT(cuts, 200);
}

std::vector<std::string> ShippedLevels() {
  std::vector<std::string> levels;
  for (int pack = 0; pack <= 5; ++pack) {
    std::ifstream in(std::string(TONEPATH_SOURCE_DIR) + "/data/levels/" + std::to_string(pack));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) levels.push_back(line);
  }
  return levels;
}

// The solution of pair k as cells, from the level text.
std::vector<BoardCell> Solution(const GameData& model, int k) {
  std::vector<BoardCell> cells;
  const platform::JsonNode& points = model.dotPoses[k]["v"];
  for (int i = 0; i < points.Count(); ++i) cells.push_back({points[i]["x"].AsInt(), points[i]["y"].AsInt()});
  return cells;
}

TEST(StrokeLogicPropertyTest, RandomStrokesOnShippedLevelsKeepTheModelConsistent) {
  const std::vector<std::string> levels = ShippedLevels();
  ASSERT_GE(levels.size(), 560u);
  std::mt19937 rng(5301);
  int joins = 0;
  int cuts = 0;
  int wins = 0;
  for (int round = 0; round < 80; ++round) {
    const std::string& text = levels[std::uniform_int_distribution<std::size_t>(0, levels.size() - 1)(rng)];
    GameData& model = GameData::Instance();
    model.isTesting = false;
    model.ResetLevelStats();
    ASSERT_TRUE(model.LoadLevel(true, text, 0)) << text;
    model.recordedVorkets.assign(model.linkedVorkets.size(), 0);
    model.isHolding = false;
    ASSERT_EQ(test::ModelFault(model), "") << "as loaded: " << text;
    const int pairs = model.dotPoses.Count();
    const int32_t n = model.bsize;

    StrokeWalk walk(model, rng);
    for (int strokeNo = 0; strokeNo < 50; ++strokeNo) {
      const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
      const int k = std::uniform_int_distribution<int>(0, pairs - 1)(rng);
      std::vector<BoardCell> solution = Solution(model, k);
      if (kind < 5 && !solution.empty()) {
        // From one of the pair's dots along its solution (often only part of it), then a little wandering.
        if (kind % 2) std::reverse(solution.begin(), solution.end());
        const auto length = std::uniform_int_distribution<std::size_t>(1, solution.size())(rng);
        walk.Stroke(solution.front(), {solution.begin() + 1, solution.begin() + static_cast<std::ptrdiff_t>(length)},
                    std::uniform_int_distribution<int>(0, 3)(rng));
      } else if (kind < 7) {
        // Press somewhere on a drawn path, then wander.
        std::vector<int32_t> drawn;
        for (const auto& path : model.paths) drawn.insert(drawn.end(), path.begin(), path.end());
        const BoardCell at = drawn.empty() ? solution.front()
                                           : CellAt(drawn[std::uniform_int_distribution<std::size_t>(0, drawn.size() - 1)(rng)], n);
        walk.Stroke(at, {}, std::uniform_int_distribution<int>(0, 30)(rng));
      } else {
        const BoardCell at{std::uniform_int_distribution<int32_t>(-1, n)(rng), std::uniform_int_distribution<int32_t>(-1, n)(rng)};
        walk.Stroke(at, {}, std::uniform_int_distribution<int>(0, 30)(rng));
      }
      ASSERT_EQ(walk.fault(), "") << "round " << round << " stroke " << strokeNo << ": " << text;
    }
    // Every fourth round ends by drawing each pair's solution over whatever is on the board: that wins.
    if (round % 4 == 0 && !model.isWin) {
      for (int k = 0; k < pairs; ++k) {
        const std::vector<BoardCell> solution = Solution(model, k);
        walk.Stroke(solution.front(), {solution.begin() + 1, solution.end()}, 0, false);
      }
      ASSERT_EQ(walk.fault(), "") << "round " << round << " solving: " << text;
      EXPECT_TRUE(model.isWin) << "round " << round << ": " << text;
    }
    joins += walk.joins;
    cuts += walk.cuts;
    wins += model.isWin;
  }
  EXPECT_GT(joins, 200);
  EXPECT_GT(cuts, 200);
  EXPECT_GE(wins, 20);
}

}  // namespace
}  // namespace tonepath
