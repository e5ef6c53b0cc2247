#include "tools/levelgen/FrontierCounter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "tools/levelgen/Solver.h"
#include "tools/levelgen/Symmetry.h"

namespace tonepath::levelgen {
namespace {

// The cut before cell (x, y) runs along the bottom of the cells of row y left of x, down the left side
// of (x, y) and along the bottom of row y - 1 from x on. Its n + 1 edges are held in that order, four or
// five bits each: slot j < x is the edge below (j, y), slot x the edge into (x, y) from its left, slot j > x
// the edge above (j - 1, y). Deciding (x, y) turns slots x and x + 1 (its ways in from the left and from
// above) into its ways out downwards and to the right, which are slots x and x + 1 of the next cut.
// A slot is empty, holds a path that leads to a dot of pair p (kFirstPair + p), or one end of a path
// piece with no dot yet; such pieces never cross, so their ends pair up like brackets.
// A puzzle with few enough pairs for four bits a slot has its cuts held in 64 bits, which halves the
// memory the states take and makes hashing, comparing and shifting them cheaper; others take 128.
// The extra slot in the 64-bit bound is the one a row's last cut moves up before the next row starts.
__extension__ typedef unsigned __int128 WideCut;
using NarrowCut = std::uint64_t;

template <class Cut>
constexpr int kSlotBits = sizeof(Cut) == sizeof(NarrowCut) ? 4 : 5;
template <class Cut>
constexpr unsigned kSlotMask = (1u << kSlotBits<Cut>) - 1;
constexpr unsigned kEmpty = 0;
constexpr unsigned kOpen = 1;
constexpr unsigned kClose = 2;
constexpr unsigned kFirstPair = 3;
constexpr int kNarrowCutPairs = static_cast<int>(kSlotMask<NarrowCut> - kFirstPair + 1);
static_assert(kFirstPair + Solver::kMaxPairs - 1 <= kSlotMask<WideCut>);
static_assert((Solver::kMaxSize + 1) * kSlotBits<WideCut> <= 128);
static_assert((Solver::kMaxSize + 2) * kSlotBits<NarrowCut> <= 64);

constexpr std::uint8_t kRight = 1;
constexpr std::uint8_t kDown = 2;
constexpr int kNoPair = -1;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

template <class Cut>
unsigned SlotOf(Cut cut, int slot) {
  return static_cast<unsigned>(cut >> (kSlotBits<Cut> * slot)) & kSlotMask<Cut>;
}

template <class Cut>
Cut WithSlot(Cut cut, int slot, unsigned value) {
  const int shift = kSlotBits<Cut> * slot;
  return (cut & ~(static_cast<Cut>(kSlotMask<Cut>) << shift)) | (static_cast<Cut>(value) << shift);
}

bool IsPieceEnd(unsigned value) { return value == kOpen || value == kClose; }

// The slot of the other end of the dotless piece with an end at `slot`.
template <class Cut>
int PartnerOf(Cut cut, int slot) {
  const unsigned own = SlotOf(cut, slot);
  const int step = own == kOpen ? 1 : -1;
  int depth = 0;
  for (int at = slot + step;; at += step) {
    const unsigned value = SlotOf(cut, at);
    if (value == own) {
      ++depth;
    } else if (IsPieceEnd(value)) {
      if (depth == 0) return at;
      --depth;
    }
  }
}

// False when what arrives at a cell from the left and from above cannot be joined there: the two ends of
// one piece would close a loop, and paths to two different pairs would meet.
bool CanJoin(unsigned left, unsigned up) {
  if (IsPieceEnd(left) || IsPieceEnd(up)) return !(left == kOpen && up == kClose);
  return left == up;
}

// Joins what arrives at slots x (from the left) and x + 1 (from above) inside one cell; `joined` is the
// cut with both slots already cleared.
template <class Cut>
std::optional<Cut> JoinBoth(Cut cut, Cut joined, int x) {
  const unsigned left = SlotOf(cut, x);
  const unsigned up = SlotOf(cut, x + 1);
  if (!CanJoin(left, up)) return std::nullopt;
  if (IsPieceEnd(left) && IsPieceEnd(up)) {
    // The far ends of the two pieces become the ends of one; brackets that meet as ")(" need no change.
    if (left == kOpen && up == kOpen) return WithSlot(joined, PartnerOf(cut, x + 1), kOpen);
    if (left == kClose && up == kClose) return WithSlot(joined, PartnerOf(cut, x), kClose);
    return joined;
  }
  if (IsPieceEnd(left)) return WithSlot(joined, PartnerOf(cut, x), up);
  if (IsPieceEnd(up)) return WithSlot(joined, PartnerOf(cut, x + 1), left);
  return joined;
}

// A dot takes what arrives at `slot`: a piece leads to the dot's pair from then on, a path of its own
// pair is finished.
template <class Cut>
std::optional<Cut> EndAtDot(Cut cut, Cut joined, int slot, unsigned pair) {
  const unsigned arriving = SlotOf(cut, slot);
  if (IsPieceEnd(arriving)) return WithSlot(joined, PartnerOf(cut, slot), pair);
  if (arriving != pair) return std::nullopt;
  return joined;
}

template <class Cut>
struct Move {
  Cut cut;
  std::uint8_t edges;  // kRight and kDown: the cell's ways out that the move uses
};

// The puzzle as one sweep sees it: turned by a symmetry of the square so that the sweep's reading order
// starts at another side of the board.
class Board {
 public:
  Board(const Puzzle& puzzle, int symmetry) : size_(puzzle.size), symmetry_(symmetry), pairOf_(At(size_ * size_), kNoPair) {
    for (std::size_t p = 0; p < puzzle.dots.size(); ++p) {
      for (int cell : puzzle.dots[p]) pairOf_[At(Symmetry::Map(cell, size_, symmetry))] = static_cast<int>(p);
    }
  }

  int size() const { return size_; }
  int symmetry() const { return symmetry_; }
  // The pair of the dot on (x, y), or kNoPair; kNoPair off the board.
  int PairAt(int x, int y) const { return x < size_ && y < size_ ? pairOf_[At(x + y * size_)] : kNoPair; }

  // The cuts after deciding cell (x, y) from `cut`, at most two, already moved on to the next row after
  // the last cell of one.
  template <class Cut>
  int Moves(Cut cut, int x, int y, std::array<Move<Cut>, 2>& out) const {
    int count = 0;
    CellAt<Cut>(x, y).Each(cut, [&](Cut next, std::uint8_t edges) { out[At(count++)] = {next, edges}; });
    return count;
  }

  // What deciding cell (x, y) needs that is the same for every state of its cut, so that a sweep looks
  // it up once per cell instead of once per state.
  template <class Cut>
  class Cell {
   public:
    Cell(int x, bool canRight, bool canDown, int pair, bool nextIsDot)
        : x_(x), shift_(kSlotBits<Cut> * x), canRight_(canRight), canDown_(canDown), pair_(pair), nextIsDot_(nextIsDot) {}

    // Hands each cut after deciding the cell from `cut`, with the cell's ways out, to `take`.
    template <class Take>
    [[gnu::always_inline]] void Each(Cut cut, Take&& take) const {
      constexpr int kBits = levelgen::kSlotBits<Cut>;
      constexpr unsigned kMask = levelgen::kSlotMask<Cut>;
      // The cell's two slots and the one after them, read with a single wide shift.
      const auto near = static_cast<std::uint64_t>(cut >> shift_);
      const auto left = static_cast<unsigned>(near) & kMask;
      const auto up = static_cast<unsigned>(near >> kBits) & kMask;
      const Cut cleared = cut & ~(static_cast<Cut>(kMask | (kMask << kBits)) << shift_);
      // This runs once per state of every sweep; the helpers below are inlined by force, as the compiler
      // left some out of line, at the cost of a call per state.
      const auto at = [&](unsigned value, int slot) __attribute__((always_inline)) {
        return static_cast<Cut>(value) << (shift_ + kBits * slot);
      };
      const auto add = [&](Cut next, std::uint8_t edges) __attribute__((always_inline)) {
        take(canRight_ ? next : next << kBits, edges);
      };
      // A path sent right meets at once whatever comes into the next cell from above; when that cannot
      // be taken there, the move is dropped now rather than one cell later.
      const unsigned nextUp = canRight_ ? static_cast<unsigned>(near >> (2 * kBits)) & kMask : kEmpty;
      const bool nextTakes = nextUp == kEmpty || !nextIsDot_;
      const auto leave = [&](unsigned value) __attribute__((always_inline)) {
        if (canDown_) add(cleared | at(value, 0), kDown);
        if (canRight_ && nextTakes && (nextUp == kEmpty || CanJoin(value, nextUp))) add(cleared | at(value, 1), kRight);
      };
      const auto keep = [&](std::optional<Cut> joined) __attribute__((always_inline)) {
        if (joined) add(*joined, 0);
      };
      if (pair_ != kNoPair) {
        const unsigned colour = kFirstPair + static_cast<unsigned>(pair_);
        if (left == kEmpty && up == kEmpty) {
          leave(colour);
        } else if (left == kEmpty || up == kEmpty) {
          keep(EndAtDot(cut, cleared, left == kEmpty ? x_ + 1 : x_, colour));
        }
        return;
      }
      if (left == kEmpty && up == kEmpty) {
        if (canRight_ && canDown_ && nextTakes) add(cleared | at(kOpen | (kClose << kBits), 0), kRight | kDown);
      } else if (left == kEmpty || up == kEmpty) {
        leave(left | up);
      } else {
        keep(JoinBoth(cut, cleared, x_));
      }
    }

   private:
    int x_;
    int shift_;
    bool canRight_;
    bool canDown_;
    int pair_;
    bool nextIsDot_;
  };

  template <class Cut>
  Cell<Cut> CellAt(int x, int y) const {
    return Cell<Cut>(x, x + 1 < size_, y + 1 < size_, PairAt(x, y), PairAt(x + 1, y) != kNoPair);
  }

 private:
  int size_;
  int symmetry_;
  std::vector<int> pairOf_;
};

std::uint64_t HashOf(WideCut cut) {
  std::uint64_t h = static_cast<std::uint64_t>(cut) ^ (static_cast<std::uint64_t>(cut >> 64) * 0x9E3779B97F4A7C15ull);
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

std::uint64_t HashOf(NarrowCut cut) {
  std::uint64_t h = cut * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// Sums tallies: capped at a limit for counting up to it, or exact.
template <class Tally>
void AddTo(Tally& sum, const Tally& more, std::uint32_t cap) {
  if constexpr (std::is_same_v<Tally, WideCount>) {
    sum += more;
  } else {
    sum = std::min(cap, sum + more);
  }
}

// Rows of values kept one after another in one array, as a sweep keeps the states of every cut: one
// allocation that grows instead of one per row.
template <class T>
class Rows {
 public:
  std::size_t size() const { return starts_.size() - 1; }
  std::span<const T> operator[](std::size_t row) const {
    return {values_.data() + starts_[row], starts_[row + 1] - starts_[row]};
  }
  void Add(std::span<const T> row) {
    values_.insert(values_.end(), row.begin(), row.end());
    starts_.push_back(values_.size());
  }
  void Reserve(std::size_t rows, std::size_t values) {
    starts_.reserve(rows + 1);
    values_.reserve(values);
  }

 private:
  std::vector<T> values_;
  std::vector<std::size_t> starts_{0};
};

// All states of one cut: the distinct cuts, their hashes and how many partial coverings reach each, in
// the order they were first reached, merged through an open-addressing table of their indices. The
// arrays only grow, and are written by index, so a layer refilled cut after cut allocates nothing once
// it has met its widest cut.
template <class Cut, class Tally>
class Layer {
 public:
  std::size_t size() const { return size_; }
  Cut CutAt(std::size_t i) const { return cuts_[i]; }
  std::uint64_t HashAt(std::size_t i) const { return hashes_[i]; }
  const Tally& TallyAt(std::size_t i) const { return tallies_[i]; }
  std::span<const Cut> cuts() const { return {cuts_.data(), size_}; }
  // Per state, the index of the state of the cut before that first reached it.
  std::span<const std::uint32_t> parents() const { return {parents_.data(), size_}; }

  void Clear(std::size_t expected) {
    size_ = 0;
    if (cuts_.size() < expected) Reserve(expected);
    // A small layer's table stays in the nearest cache however sparse it is, and in a sparse one a new
    // state seldom finds its place taken; a large one is kept at most half full for its memory's sake.
    const std::size_t spread = expected < kSmallLayer ? 6 : 2;
    std::size_t wanted = 16;
    while (wanted < spread * expected) wanted *= 2;
    Rebuild(wanted);
  }

  void Add(Cut cut, const Tally& tally, std::uint32_t cap, std::size_t parent = 0) { Add(cut, HashOf(cut), tally, cap, parent); }

  void Add(Cut cut, std::uint64_t hash, const Tally& tally, std::uint32_t cap, std::size_t parent) {
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
      std::uint32_t& entry = table_[at];
      if (entry == kFree) {
        if (size_ == cuts_.size()) Reserve(2 * size_);
        entry = static_cast<std::uint32_t>(size_);
        cuts_[size_] = cut;
        hashes_[size_] = hash;
        tallies_[size_] = tally;
        parents_[size_] = static_cast<std::uint32_t>(parent);
        ++size_;
        if (2 * size_ > table_.size()) Rebuild(2 * table_.size());
        return;
      }
      if (cuts_[entry] == cut) {
        AddTo(tallies_[entry], tally, cap);
        return;
      }
    }
  }

  // Keeps only the states whose hash passes `keep`, in their order. The layer is then only read, so the
  // table is left as it is until the next `Clear`.
  template <class Keep>
  void KeepIf(Keep keep) {
    std::size_t kept = 0;
    // Every state is copied and only those kept move the end on: a sample keeps an unforeseeable share,
    // on which a branch would guess wrong often.
    for (std::size_t i = 0; i < size_; ++i) {
      cuts_[kept] = cuts_[i];
      hashes_[kept] = hashes_[i];
      tallies_[kept] = tallies_[i];
      parents_[kept] = parents_[i];
      kept += keep(hashes_[i]) ? 1u : 0u;
    }
    size_ = kept;
  }

 private:
  static constexpr std::uint32_t kFree = UINT32_MAX;
  static constexpr std::size_t kSmallLayer = 4096;

  void Reserve(std::size_t places) {
    places = std::max<std::size_t>(places, 16);
    cuts_.resize(places);
    hashes_.resize(places);
    tallies_.resize(places);
    parents_.resize(places);
  }

  void Rebuild(std::size_t places) {
    table_.assign(places, kFree);
    mask_ = places - 1;
    for (std::size_t i = 0; i < size_; ++i) {
      std::size_t at = hashes_[i] & mask_;
      while (table_[at] != kFree) at = (at + 1) & mask_;
      table_[at] = static_cast<std::uint32_t>(i);
    }
  }

  std::size_t size_ = 0;
  std::vector<Cut> cuts_;
  std::vector<std::uint64_t> hashes_;
  std::vector<Tally> tallies_;
  std::vector<std::uint32_t> parents_;
  std::vector<std::uint32_t> table_;
  std::size_t mask_ = 0;
};

// The lowest bit of every slot a cut has room for.
template <class Cut>
constexpr Cut SlotOnes() {
  Cut ones = 0;
  for (int slot = 0; (slot + 1) * kSlotBits<Cut> <= static_cast<int>(8 * sizeof(Cut)); ++slot) ones |= Cut{1} << (kSlotBits<Cut> * slot);
  return ones;
}

// Per cut of a sweep, the dots right across its edges, so that a path of another pair arriving at one
// of them is refused as soon as it is made: a dot ends whatever path comes in, so only its own pair may.
// Without this such a state lives on, and branches, until the sweep reaches the dot, up to a row later.
template <class Cut>
class DotsAcross {
 public:
  explicit DotsAcross(const Board& board) {
    const int n = board.size();
    for (int cell = 0; cell < n * n; ++cell) {
      // The cut after `cell`: before the next cell of its row, or before the first of the next row.
      const int x = cell % n + 1 < n ? cell % n + 1 : 0;
      const int y = cell % n + 1 < n ? cell / n : cell / n + 1;
      Cut colours = 0;
      Cut slots = 0;
      for (int slot = 0; slot <= n; ++slot) {
        const int pair = slot < x ? board.PairAt(slot, y + 1) : board.PairAt(slot == x ? x : slot - 1, y);
        if (pair == kNoPair) continue;
        colours |= static_cast<Cut>(kFirstPair + static_cast<unsigned>(pair)) << (kSlotBits<Cut> * slot);
        slots |= Cut{1} << (kSlotBits<Cut> * slot);
      }
      colours_.push_back(colours);
      slots_.push_back(slots);
    }
  }

  // The test for the cuts after one cell, taken out of the loop over a layer's states.
  class Test {
   public:
    Test(Cut colours, Cut slots) : colours_(colours), slots_(slots & SlotOnes<Cut>()) {}

    // False when a slot across a dot holds a path to a dot of another pair.
    bool Allows(Cut cut) const {
      // A slot holds a pair's path when its value is at least kFirstPair (3): a bit above the lowest
      // two, or both of those.
      Cut paired = (cut >> 2) | (cut >> 3) | (cut & (cut >> 1));
      if constexpr (kSlotBits<Cut> == 5) paired |= cut >> 4;
      const Cut other = cut ^ colours_;
      Cut differs = other | (other >> 1) | (other >> 2) | (other >> 3);
      if constexpr (kSlotBits<Cut> == 5) differs |= other >> 4;
      return (paired & differs & slots_) == 0;
    }

   private:
    Cut colours_;
    Cut slots_;
  };

  Test After(int cell) const { return Test(colours_[At(cell)], slots_[At(cell)]); }

 private:
  std::vector<Cut> colours_;
  std::vector<Cut> slots_;
};

// One sweep over the cells of a board in reading order, a cell per `Step`.
template <class Cut, class Tally>
class Sweep {
 public:
  // A `beam` above 0 keeps about that many states per cut (see `Narrow`), so the result is then only
  // a lower bound of the count.
  Sweep(const Puzzle& puzzle, int symmetry, std::uint32_t cap, bool keepLayers, std::size_t beam = 0)
      : board_(puzzle, symmetry), across_(board_), cap_(cap), keepLayers_(keepLayers), beam_(beam) {
    if (keepLayers_ && beam_ > 0) {
      // A sampled sweep keeps about `beam` states a cut, so its layers are known in size beforehand
      // and need not be copied as they grow.
      const auto cells = static_cast<std::size_t>(board_.size() * board_.size());
      layers_.Reserve(cells, cells * beam_);
      parents_.Reserve(cells, cells * beam_);
    }
    current_.Clear(1);
    current_.Add(0, Tally(1), cap_);
  }

  const Board& board() const { return board_; }
  bool Finished() const { return cell_ == board_.size() * board_.size() || current_.size() == 0; }
  std::size_t Width() const { return current_.size(); }
  // The coverings counted, once finished: the last cut holds no path, so it is the empty one or none.
  Tally Result() const { return current_.size() == 0 ? Tally(0) : current_.TallyAt(0); }
  const Rows<Cut>& layers() const { return layers_; }

  // The cells' ways out of the first covering, once finished with one: what `Speller` spells first, read
  // back through the states that first reached each other instead of searched for layer by layer. Each
  // state is reached first from the earliest state of the cut before that leads to it, which is the one
  // the speller's walk tries first, and every state on the way leads on to the end, so it never turns back.
  std::vector<std::uint8_t> FirstCovering() const {
    const int n = board_.size();
    std::vector<std::uint8_t> edges(layers_.size(), 0);
    std::array<Move<Cut>, 2> moves{};
    Cut target = current_.CutAt(0);
    std::size_t at = 0;
    for (std::size_t cell = layers_.size(); cell > 0; --cell) {
      const std::size_t from = parents_[cell - 1][at];
      const Cut cut = layers_[cell - 1][from];
      const int count = board_.Moves(cut, static_cast<int>(cell - 1) % n, static_cast<int>(cell - 1) / n, moves);
      for (int m = 0; m < count; ++m) {
        if (moves[At(m)].cut == target) edges[cell - 1] = moves[At(m)].edges;
      }
      target = cut;
      at = from;
    }
    return edges;
  }

  void Step() {
    const int n = board_.size();
    const int x = cell_ % n;
    const int y = cell_ / n;
    if (keepLayers_) layers_.Add(current_.cuts());
    next_.Clear(current_.size() + current_.size() / 2);
    const auto test = across_.After(cell_);
    const auto decide = board_.CellAt<Cut>(x, y);
    // The moves of a batch of states are made first and merged after, so that neither loop's guesses
    // at its branches disturb the other's.
    for (std::size_t first = 0; first < current_.size(); first += kBatch) {
      const std::size_t last = std::min(current_.size(), first + kBatch);
      std::size_t made = 0;
      for (std::size_t i = first; i < last; ++i) {
        decide.Each(current_.CutAt(i), [&](Cut cut, std::uint8_t) __attribute__((always_inline)) {
          moves_[made] = {cut, static_cast<std::uint32_t>(i)};
          made += test.Allows(cut) ? 1u : 0u;
        });
      }
      for (std::size_t m = 0; m < made; ++m) {
        next_.Add(moves_[m].cut, current_.TallyAt(moves_[m].from), cap_, moves_[m].from);
      }
    }
    if constexpr (std::is_same_v<Tally, std::uint32_t>) {
      if (beam_ > 0 && next_.size() > beam_) {
        Narrow();
        narrowed_ = true;
      }
    }
    if (keepLayers_) parents_.Add(next_.parents());
    std::swap(current_, next_);
    ++cell_;
  }

  bool Narrowed() const { return narrowed_; }

 private:
  // Keeps about `beam_` states picked by a hash of their cuts: an unbiased sample, where keeping those
  // reached by the most partial coverings was measured to keep dead ends about as often as live ones.
  // The hashes are spread evenly, so a bound on them picks the share wanted in one pass.
  void Narrow() {
    const double share = static_cast<double>(beam_) / static_cast<double>(next_.size());
    const auto bound = static_cast<std::uint64_t>(share * static_cast<double>(kHashTop));
    next_.KeepIf([&](std::uint64_t hash) { return (hash >> kHashDrop) < bound; });
  }

  // The top bits of a hash that pick the sample, few enough for a double to hold their range exactly.
  static constexpr int kHashDrop = 11;
  static constexpr std::uint64_t kHashTop = std::uint64_t{1} << (64 - kHashDrop);

  // States whose moves are made before they are merged; two moves a state.
  static constexpr std::size_t kBatch = 256;
  struct Made {
    Cut cut;
    std::uint32_t from;
  };

  Board board_;
  DotsAcross<Cut> across_;
  std::array<Made, 2 * kBatch> moves_{};
  std::uint32_t cap_;
  bool keepLayers_;
  std::size_t beam_;
  bool narrowed_ = false;
  int cell_ = 0;
  Layer<Cut, Tally> current_;
  Layer<Cut, Tally> next_;
  Rows<Cut> layers_;
  Rows<std::uint32_t> parents_;  // per kept layer, the parents of the states after it
};

// The symmetries that start a sweep from the top, the bottom, the left and the right.
constexpr std::array<int, 4> kSides = {0, 2, 4, 5};

// The same count swept from each side of the board at once. How many states a sweep meets depends
// much on where it starts (a side crowded with dots cuts the choices down early), and which side is
// best cannot be told beforehand. So the sweeps take turns by the work each has done (the states it has
// stepped), a sweep whose cut grows to many times the narrowest one's is dropped, and the first to
// finish answers. One that runs out of states proves there is no covering.
// Nothing when the sweeps together step more than `budget` states (0: no budget) before one finishes.
template <class Cut, class Tally>
std::unique_ptr<Sweep<Cut, Tally>> Race(const Puzzle& puzzle, std::uint32_t cap, bool keepLayers,
                                        std::uint64_t budget = 0) {
  constexpr std::size_t kDropWidth = 6;
  struct Runner {
    std::unique_ptr<Sweep<Cut, Tally>> sweep;
    std::size_t work = 0;
  };
  std::vector<Runner> runners;
  for (int start : kSides) runners.push_back({std::make_unique<Sweep<Cut, Tally>>(puzzle, start, cap, keepLayers)});
  for (std::uint64_t work = 0;;) {
    const auto next = std::min_element(runners.begin(), runners.end(), [](const Runner& a, const Runner& b) { return a.work < b.work; });
    next->work += next->sweep->Width();
    work += next->sweep->Width();
    if (budget != 0 && work > budget) return nullptr;
    next->sweep->Step();
    if (next->sweep->Finished()) return std::move(next->sweep);
    const std::size_t narrowest = std::min_element(runners.begin(), runners.end(), [](const Runner& a, const Runner& b) {
                                    return a.sweep->Width() < b.sweep->Width();
                                  })->sweep->Width();
    std::erase_if(runners, [&](const Runner& runner) { return runner.sweep->Width() > kDropWidth * narrowest; });
  }
}

// Walks back from the last cut to the first through the kept layers, so every covering is found once,
// and spells the first `wanted` of them on the board as the sweep saw it.
template <class Cut>
class Speller {
 public:
  Speller(const Board& board, const Rows<Cut>& layers, int wanted)
      : board_(board), layers_(layers), wanted_(wanted), edges_(layers.size(), 0) {}

  std::vector<std::vector<std::uint8_t>> Spell() {
    Back(static_cast<int>(layers_.size()), 0);
    return std::move(found_);
  }

 private:
  void Back(int cell, Cut target) {
    if (cell == 0) {
      found_.push_back(edges_);
      return;
    }
    const int n = board_.size();
    std::array<Move<Cut>, 2> moves{};
    for (Cut cut : layers_[At(cell - 1)]) {
      const int count = board_.Moves(cut, (cell - 1) % n, (cell - 1) / n, moves);
      for (int m = 0; m < count; ++m) {
        if (moves[At(m)].cut != target) continue;
        edges_[At(cell - 1)] = moves[At(m)].edges;
        Back(cell - 1, cut);
        if (static_cast<int>(found_.size()) >= wanted_) return;
      }
    }
  }

  const Board& board_;
  const Rows<Cut>& layers_;
  int wanted_;
  std::vector<std::uint8_t> edges_;
  std::vector<std::vector<std::uint8_t>> found_;
};

// The first `wanted` coverings a finished sweep counted, as the cells' ways out on its turned board.
template <class Cut, class Tally>
std::vector<std::vector<std::uint8_t>> Spelled(const Sweep<Cut, Tally>& sweep, int wanted) {
  if (wanted == 1) return {sweep.FirstCovering()};
  return Speller<Cut>(sweep.board(), sweep.layers(), wanted).Spell();
}

// The paths that the cells' ways out (on the turned board) make, from each pair's first dot.
Solution PathsOf(const Puzzle& puzzle, int symmetry, const std::vector<std::uint8_t>& edges) {
  const int n = puzzle.size;
  std::vector<int> turned(At(n * n));
  for (int cell = 0; cell < n * n; ++cell) turned[At(cell)] = Symmetry::Map(cell, n, symmetry);
  const auto linked = [&](int a, int b) {
    const int ta = turned[At(a)];
    const int tb = turned[At(b)];
    const int low = std::min(ta, tb);
    return (edges[At(low)] & (std::abs(ta - tb) == 1 ? kRight : kDown)) != 0;
  };
  Solution solution{n, {}};
  for (const auto& dots : puzzle.dots) {
    std::vector<int> path{dots[0]};
    for (int before = -1, at = dots[0]; at != dots[1];) {
      const int x = at % n;
      int next = -1;
      for (int step : {-1, 1, -n, n}) {
        const int to = at + step;
        if (to < 0 || to >= n * n || to == before || (step == -1 && x == 0) || (step == 1 && x == n - 1)) continue;
        if (linked(at, to)) next = to;
      }
      if (next < 0) break;
      before = at;
      at = next;
      path.push_back(at);
    }
    solution.paths.push_back(std::move(path));
  }
  return solution;
}

template <class Cut>
FrontierCount CountRaced(const Puzzle& puzzle, int limit, int spell, std::uint64_t budget) {
  FrontierCount result;
  const auto sweep = Race<Cut, std::uint32_t>(puzzle, static_cast<std::uint32_t>(limit), spell > 0, budget);
  if (!sweep) {
    result.exact = false;
    return result;
  }
  result.count = static_cast<int>(sweep->Result());
  if (spell > 0 && result.count > 0) {
    for (const auto& edges : Spelled(*sweep, std::min(spell, result.count))) {
      result.solutions.push_back(PathsOf(puzzle, sweep->board().symmetry(), edges));
    }
  }
  return result;
}

template <class Cut>
FrontierCount CountSampled(const Puzzle& puzzle, int limit, int spell, int beam, int side) {
  FrontierCount result;
  Sweep<Cut, std::uint32_t> sweep(puzzle, kSides[At(side & 3)], static_cast<std::uint32_t>(limit), spell > 0,
                                  static_cast<std::size_t>(beam));
  while (!sweep.Finished()) sweep.Step();
  result.count = static_cast<int>(sweep.Result());
  result.exact = !sweep.Narrowed();
  if (spell > 0 && result.count > 0) {
    for (const auto& edges : Spelled(sweep, std::min(spell, result.count))) {
      result.solutions.push_back(PathsOf(puzzle, sweep.board().symmetry(), edges));
    }
  }
  return result;
}

bool FitsNarrowCut(const Puzzle& puzzle) { return static_cast<int>(puzzle.dots.size()) <= kNarrowCutPairs; }

}  // namespace

FrontierCount FrontierCounter::Count(const Puzzle& puzzle, int limit, int spell, std::uint64_t budget) {
  if (!Solver::Problem(puzzle).empty() || limit < 1) return FrontierCount{};
  return FitsNarrowCut(puzzle) ? CountRaced<NarrowCut>(puzzle, limit, spell, budget)
                               : CountRaced<WideCut>(puzzle, limit, spell, budget);
}

FrontierCount FrontierCounter::CountSome(const Puzzle& puzzle, int limit, int spell, int beam, int side) {
  if (!Solver::Problem(puzzle).empty() || limit < 1 || beam < 1) return FrontierCount{};
  return FitsNarrowCut(puzzle) ? CountSampled<NarrowCut>(puzzle, limit, spell, beam, side)
                               : CountSampled<WideCut>(puzzle, limit, spell, beam, side);
}

WideCount FrontierCounter::CountAll(const Puzzle& puzzle) {
  if (!Solver::Problem(puzzle).empty()) return WideCount{};
  return FitsNarrowCut(puzzle) ? Race<NarrowCut, WideCount>(puzzle, 0, false)->Result()
                               : Race<WideCut, WideCount>(puzzle, 0, false)->Result();
}

}  // namespace tonepath::levelgen
