#pragma once
// Random pointer input for a board, as the made-up SDL mouse events a player's hand would give: presses
// on cells, dots and paths and around the board, strokes that follow a route for a while, moves to a
// neighbouring cell, a diagonal one or the same cell, fast flicks across the board, skipped cells, moves
// off the board and out of the window, hovering and releases. Each event is followed by one engine frame
// of a random length from 0 to 0.5 s, then by the check. The board under test says where its cells lie
// (StormBoard), how an event reaches the game and what to check, so the play board and the editor's
// boards share it:
//
//   test::PointerStorm storm(seed, [&](const SDL_Event& e) { devices->HandleEvent(e); },
//                            [&](float seconds) { engine.Step(seconds); }, [&] { Check(storm.last()); });
//   for (int i = 0; i < events; ++i) storm.Next(board);
//   storm.Drag(board, solutionCells);  // lifts the pointer first
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace tonepath::test {

using StormCell = std::pair<int, int>;

// Where a board's cells lie in window pixels (y downward, as SDL reports them), and what a player aims at.
struct StormBoard {
  int cells = 0;            // cells along a side
  platform::Vec2 firstCell;  // centre of cell (0, 0)
  platform::Vec2 step;       // from a cell's centre to that of cell (x + 1, y + 1); either part may be negative
  platform::Vec2 window;     // the window's size
  // Presses land on cells or at most this far outside them, where no button lies.
  float pressMargin = 0.0f;
  // The cells where a press takes hold now (a dot, a path), asked at every press; may be empty.
  std::function<std::vector<StormCell>()> pressable;
  // Routes a stroke may follow for a while, from either end (the level's solution); may be empty.
  std::vector<std::vector<StormCell>> routes;

  platform::Vec2 Centre(int x, int y) const {
    return {firstCell.x + step.x * static_cast<float>(x), firstCell.y + step.y * static_cast<float>(y)};
  }
  // The cell whose inner part (`inner` of its width and height, about its centre) holds p; none off the
  // cells and near their edges, where a point could be read as either cell.
  std::optional<StormCell> CellUnder(platform::Vec2 p, float inner = 0.8f) const {
    const float fx = (p.x - firstCell.x) / step.x;
    const float fy = (p.y - firstCell.y) / step.y;
    const float rx = std::round(fx);
    const float ry = std::round(fy);
    if (std::abs(fx - rx) > inner * 0.5f || std::abs(fy - ry) > inner * 0.5f) return std::nullopt;
    const int x = static_cast<int>(rx);
    const int y = static_cast<int>(ry);
    if (x < 0 || y < 0 || x >= cells || y >= cells) return std::nullopt;
    return StormCell{x, y};
  }
};

// The last event a storm gave: the pointer's position before and after it.
struct StormEvent {
  enum class Kind { none, press, release, motion };
  Kind kind = Kind::none;
  platform::Vec2 from;
  platform::Vec2 to;
};

class PointerStorm {
 public:
  using Send = std::function<void(const SDL_Event&)>;
  using Frame = std::function<void(float seconds)>;
  // Called after every event's frame.
  using Check = std::function<void()>;

  PointerStorm(std::uint32_t seed, Send send, Frame frame, Check check)
      : rng_(seed), send_(std::move(send)), frame_(std::move(frame)), check_(std::move(check)) {}

  // One random event and its frame.
  void Next(const StormBoard& board) {
    const int roll = Roll(100);
    if (down_ && roll < 8) {
      Button(false, at_, "release");
    } else if (!down_ && roll < 10 && !board.routes.empty()) {
      // Along part of a route, from one of its ends, with the storm's own moves mixed in.
      std::vector<StormCell> route = board.routes[static_cast<std::size_t>(Roll(static_cast<int>(board.routes.size())))];
      if (Roll(2) != 0) std::reverse(route.begin(), route.end());
      route.resize(static_cast<std::size_t>(1 + Roll(static_cast<int>(route.size()))));
      plan_.assign(route.rbegin(), route.rend() - 1);
      Button(true, board.Centre(route.front().first, route.front().second), "press to follow a route");
    } else if (!down_ && roll < 45) {
      Button(true, PressPoint(board), "press");
    } else if (down_ && !plan_.empty() && roll < 85) {
      // The next cell of the route, or the one after it as a quick hand skips one.
      if (plan_.size() >= 2 && Roll(5) == 0) plan_.pop_back();
      const StormCell next = plan_.back();
      plan_.pop_back();
      Motion(board.Centre(next.first, next.second), "follow the route");
      if (Roll(2) == 0) Motion({at_.x + 1.0f, at_.y}, "rest on the route");
    } else {
      Move(board);
    }
  }

  // Releases the pointer where it is, if it is down.
  void Lift() {
    if (down_) Button(false, at_, "release");
  }

  // Draws through the cells as a slow drag does, pressed at the first and released at the last. A cell
  // the board has not `entered` after its report is reported again a pixel away, as a hand resting on it
  // does: a report that cut another path leaves the cell to the next one. Without `entered`, every cell
  // is reported twice.
  void Drag(const StormBoard& board, const std::vector<StormCell>& cells,
            const std::function<bool(StormCell)>& entered = {}) {
    Lift();
    Button(true, board.Centre(cells.front().first, cells.front().second), "press to draw");
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const platform::Vec2 centre = board.Centre(cells[i].first, cells[i].second);
      Motion(centre, "draw");
      if (!entered || !entered(cells[i])) Motion({centre.x + 1.0f, centre.y}, "draw again");
    }
    Button(false, at_, "release the drawing");
  }

  bool down() const { return down_; }
  std::int64_t events() const { return events_; }
  const StormEvent& last() const { return last_; }
  // The last event, for a failure's message.
  std::string Described() const {
    return "event " + std::to_string(events_) + ": " + what_ + " at (" + std::to_string(static_cast<int>(at_.x)) + ", " +
           std::to_string(static_cast<int>(at_.y)) + ")" + (down_ ? ", pointer down" : "") + ", frame of " +
           std::to_string(seconds_) + " s";
  }

 private:
  int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(rng_); }
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

  platform::Vec2 RandomCell(const StormBoard& board) {
    return board.Centre(Roll(board.cells), Roll(board.cells));
  }
  // The cell the pointer is over, the nearest one when it is off the cells.
  StormCell CellAt(const StormBoard& board, platform::Vec2 p) const {
    const auto index = [&](float from, float step, float v) {
      return std::clamp(static_cast<int>(std::lround((v - from) / step)), 0, board.cells - 1);
    };
    return {index(board.firstCell.x, board.step.x, p.x), index(board.firstCell.y, board.step.y, p.y)};
  }

  platform::Vec2 PressPoint(const StormBoard& board) {
    const int roll = Roll(4);
    if (roll < 2 && board.pressable) {
      const std::vector<StormCell> cells = board.pressable();
      if (!cells.empty()) {
        const StormCell cell = cells[static_cast<std::size_t>(Roll(static_cast<int>(cells.size())))];
        return board.Centre(cell.first, cell.second);
      }
    }
    if (roll < 3) return RandomCell(board);
    // Anywhere on the cells or in the margin around them, cell edges and corners included.
    const platform::Vec2 a = board.Centre(0, 0);
    const platform::Vec2 b = board.Centre(board.cells - 1, board.cells - 1);
    const float halfX = std::abs(board.step.x) * 0.5f + board.pressMargin;
    const float halfY = std::abs(board.step.y) * 0.5f + board.pressMargin;
    const float x = Uniform(std::min(a.x, b.x) - halfX, std::max(a.x, b.x) + halfX);
    const float y = Uniform(std::min(a.y, b.y) - halfY, std::max(a.y, b.y) + halfY);
    return {std::clamp(x, 0.0f, board.window.x - 1.0f), std::clamp(y, 0.0f, board.window.y - 1.0f)};
  }

  void Move(const StormBoard& board) {
    const int roll = Roll(100);
    const auto [cx, cy] = CellAt(board, at_);
    if (roll < 45) {
      static constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      const auto [dx, dy] = kSides[Roll(4)];
      Motion(board.Centre(cx + dx, cy + dy), "step to a neighbour");
    } else if (roll < 55) {
      Motion(board.Centre(cx + (Roll(2) ? 1 : -1), cy + (Roll(2) ? 1 : -1)), "step to a diagonal");
    } else if (roll < 65) {
      Motion({at_.x + Uniform(-0.4f, 0.4f) * board.step.x, at_.y + Uniform(-0.4f, 0.4f) * board.step.y}, "jitter");
    } else if (roll < 80) {
      Motion(RandomCell(board), "flick across the board");
    } else if (roll < 92) {
      Motion({Uniform(-300.0f, board.window.x + 300.0f), Uniform(-300.0f, board.window.y + 300.0f)},
             "off the board");
    } else {
      Motion(at_, "the same point");
    }
  }

  void Button(bool down, platform::Vec2 p, const char* what) {
    // A button event comes where the pointer is: SDL reports the motion first.
    if (p.x != at_.x || p.y != at_.y) Motion(p, down ? "move to press" : "move to release");
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    down_ = down;
    if (!down) plan_.clear();
    Deliver(e, what, down ? StormEvent::Kind::press : StormEvent::Kind::release, at_);
  }

  void Motion(platform::Vec2 p, const char* what) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(p.x);
    e.motion.y = static_cast<int>(p.y);
    e.motion.xrel = e.motion.x - static_cast<int>(at_.x);
    e.motion.yrel = e.motion.y - static_cast<int>(at_.y);
    e.motion.state = down_ ? SDL_BUTTON_LMASK : 0;
    const platform::Vec2 from = at_;
    at_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
    Deliver(e, what, StormEvent::Kind::motion, from);
  }

  void Deliver(const SDL_Event& e, const char* what, StormEvent::Kind kind, platform::Vec2 from) {
    send_(e);
    // Mostly short frames; now and then none at all, or a long stall.
    const int roll = Roll(20);
    seconds_ = roll < 3 ? 0.0f : roll < 5 ? 0.5f : Uniform(0.0f, 0.5f);
    frame_(seconds_);
    ++events_;
    what_ = what;
    last_ = {kind, from, at_};
    if (check_) check_();
  }

  std::mt19937 rng_;
  Send send_;
  Frame frame_;
  Check check_;
  platform::Vec2 at_{0.0f, 0.0f};
  bool down_ = false;
  StormEvent last_;
  std::vector<StormCell> plan_;  // the rest of a followed route, next cell last
  std::int64_t events_ = 0;
  const char* what_ = "no event yet";
  float seconds_ = 0.0f;
};

}  // namespace tonepath::test
