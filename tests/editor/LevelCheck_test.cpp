// The editor's check of a level text: what each status is given for, and that only a level which can be
// laid on the grid as it is passes.
#include "editor/LevelCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tonepath {
namespace {

using Status = LevelDataStatus;

// A level of size r whose paths are given as "x,y x,y ..." strings; the points are written as given.
std::string Level(const std::string& r, const std::vector<std::string>& paths) {
  // The size goes in unquoted and as given, so a caller can pass 6.5, 1e20 or a quoted "6" and
  // have it reach the parser as that JSON value. "c" repeats "r", so the boards built here are
  // square.
  std::string text = "{\"r\":" + r + ",\"c\":" + r + ",\"l\":[";
  for (std::size_t k = 0; k < paths.size(); ++k) {
    text += k ? ",{\"v\":[" : "{\"v\":[";
    std::size_t at = 0;
    bool first = true;
    // An empty path string skips this loop and leaves "v":[], which is how the row for a path of
    // no point is made. "0,0 1,0" runs it twice and gives {"x":0,"y":0},{"x":1,"y":0}.
    while (at < paths[k].size()) {
      const std::size_t blank = paths[k].find(' ', at);
      const std::string point = paths[k].substr(at, blank == std::string::npos ? std::string::npos : blank - at);
      const std::size_t comma = point.find(',');
      // The text on each side of the comma is copied without conversion, so quotes, fractions and
      // 1e999 survive into the JSON.
      text += (first ? "" : ",") + std::string("{\"x\":") + point.substr(0, comma) + ",\"y\":" + point.substr(comma + 1) + "}";
      first = false;
      // The last point has no blank after it. Without this break, npos + 1 would wrap to 0 and the
      // loop would start the path again without end.
      if (blank == std::string::npos) break;
      at = blank + 1;
    }
    text += "]}";
  }
  return text + "]}";
}

// n two-point paths on a 12 x 12 board: up the columns, two rows of them.
std::vector<std::string> Columns(int n) {
  std::vector<std::string> paths;
  for (int k = 0; k < n; ++k) {
    const std::string x = std::to_string(k % 12);
    // Integer division comes first: k = 11 gives y 0, k = 12 gives x 0 and y 2, k = 16 gives x 4
    // and y 2. No two paths share a cell, so 17 of them can be refused only for their number. The
    // paths stay on the board up to n = 72.
    const int y = k / 12 * 2;
    paths.push_back(x + "," + std::to_string(y) + " " + x + "," + std::to_string(y + 1));
  }
  return paths;
}

TEST(LevelCheck, GivesEachTextItsStatus) {
  // size and paths are compared only for statuses other than emptyData and WrongData; in the
  // remaining rows the two numbers are not read.
  struct Case {
    const char* what;
    std::string text;
    Status status;
    int size;
    int paths;
  };
  const std::string two = "0,0 1,0";
  // The rows show the order of the checks. With size 4 the path count stays 0 although the text
  // holds a path, so the size is judged first; with 17 paths both the size and the count are
  // reported. 4294967301 is 2^32 + 5 and would pass as size 5 if it were cut to 32 bits. The last
  // row fills all 25 cells with paths of 10, 5 and 10 points, touching x = 4 and y = 4, the
  // highest coordinates that size 5 allows.
  const std::vector<Case> cases = {
      {"empty", "", Status::emptyData, 0, 0},
      {"words", "not a level", Status::WrongData, 0, 0},
      {"a bare number", "7", Status::WrongData, 0, 0},
      {"broken JSON", "{\"r\":5,\"l\":[", Status::WrongData, 0, 0},
      {"an array", "[5,[1]]", Status::WrongData, 0, 0},
      {"no size", "{\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}]}", Status::WrongData, 0, 0},
      {"a fractional size", Level("6.5", {two}), Status::WrongData, 0, 0},
      {"a size in words", Level("\"six\"", {two}), Status::WrongData, 0, 0},
      {"a size beyond 32 bits", Level("4294967301", {two}), Status::WrongData, 0, 0},
      {"a size of 1e20", Level("1e20", {two}), Status::WrongData, 0, 0},
      {"size 4", Level("4", {two}), Status::WrongSize, 4, 0},
      {"size 13", Level("13", {two}), Status::WrongSize, 13, 0},
      {"size -5", Level("-5", {two}), Status::WrongSize, -5, 0},
      {"no paths", "{\"r\":5,\"c\":5}", Status::WrongColors, 5, 0},
      {"an empty path list", Level("5", {}), Status::WrongColors, 5, 0},
      {"17 paths", Level("12", Columns(17)), Status::WrongColors, 12, 17},
      {"16 paths", Level("12", Columns(16)), Status::OK, 12, 16},
      {"size 6 as text", Level("\"6\"", {two}), Status::OK, 6, 1},
      {"size 6.0", Level("6.0", {two}), Status::OK, 6, 1},
      {"size 5 and size 12", Level("12", {"11,11 11,10"}), Status::OK, 12, 1},
      {"line breaks and blanks", "{\r\n \"r\" : 5 ,\n \"l\" : [ { \"v\" : [ {\"x\":0,\"y\":0} , {\"x\":0,\"y\":1} ] } ]\n}",
       Status::OK, 5, 1},
      // What the grid cannot hold.
      {"a path of one point", Level("5", {two, "3,3"}), Status::WrongData, 5, 2},
      {"a path of no point", Level("5", {""}), Status::WrongData, 5, 1},
      {"a path with no point list", "{\"r\":5,\"l\":[{\"w\":1}]}", Status::WrongData, 5, 1},
      {"x equal to the size", Level("5", {"4,0 5,0"}), Status::WrongData, 5, 1},
      {"y below 0", Level("5", {"0,0 0,-1"}), Status::WrongData, 5, 1},
      {"a fractional x", Level("5", {"0,0 1.5,0"}), Status::WrongData, 5, 1},
      {"x as text", Level("5", {"0,0 \"1\",0"}), Status::WrongData, 5, 1},
      {"x beyond 32 bits", Level("5", {"0,0 4294967296,0"}), Status::WrongData, 5, 1},
      {"an infinite y", Level("5", {"0,0 0,1e999"}), Status::WrongData, 5, 1},
      {"a point with no y", "{\"r\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1}]}]}", Status::WrongData, 5, 1},
      {"a point that is no object", "{\"r\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},[1,0]]}]}", Status::WrongData, 5, 1},
      {"a path through one cell twice", Level("5", {"0,0 1,0 0,0"}), Status::WrongData, 5, 1},
      {"two paths on one cell", Level("5", {"0,0 1,0", "2,2 1,0"}), Status::WrongData, 5, 2},
      {"paths held in an object", "{\"r\":5,\"l\":{\"a\":{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}}}",
       Status::WrongData, 5, 1},
      {"the whole board on paths", Level("5", {"0,0 1,0 2,0 3,0 4,0 4,1 3,1 2,1 1,1 0,1", "0,2 1,2 2,2 3,2 4,2",
                                               "0,3 1,3 2,3 3,3 4,3 4,4 3,4 2,4 1,4 0,4"}),
       Status::OK, 5, 3},
  };
  for (const Case& c : cases) {
    const LevelCheck check = LevelCheck::OfText(c.text);
    // EXPECT lets the remaining rows run after a mismatch, and the message names the row and its
    // text.
    EXPECT_EQ(check.status, c.status) << c.what << ": " << c.text;
    if (c.status != Status::emptyData && c.status != Status::WrongData) {
      EXPECT_EQ(check.size, c.size) << c.what;
      EXPECT_EQ(check.pathCount, c.paths) << c.what;
    }
  }
}

// Outside input is refused before it is read when it is longer than a level can be, and parsing stops at
// a depth no level needs; neither is ever more than a wrong-data status.
TEST(LevelCheck, RefusesOverlongAndDeeplyNestedTextsUnread) {
  const std::string level = Level("5", {"0,0 1,0"});
  std::string padded = level;
  // The blanks go in just after the opening brace, where JSON allows white space, so the level
  // keeps its meaning. The subtraction is unsigned and needs a level shorter than the limit.
  padded.insert(1, LevelCheck::kMaxTextBytes - level.size(), ' ');
  ASSERT_EQ(padded.size(), LevelCheck::kMaxTextBytes);
  EXPECT_EQ(LevelCheck::OfText(padded).status, Status::OK) << "a text of the largest size still reads";
  // One more blank is still valid JSON, so only the length can turn OK into WrongData here.
  padded.insert(1, " ");
  EXPECT_EQ(LevelCheck::OfText(padded).status, Status::WrongData);
  // 1 << 20 is 1,048,576 opening brackets. A parser that recursed once for each would need as many
  // stack frames.
  EXPECT_EQ(LevelCheck::OfText(std::string(1 << 20, '[')).status, Status::WrongData);

  // "r" and "l" make a level that would pass, and the 40 brackets under "z" are closed again, so
  // the syntax is valid. What is left to refuse is the depth.
  std::string deep = "{\"r\":5,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}],\"z\":";
  for (int i = 0; i < 40; ++i) deep += "[";
  for (int i = 0; i < 40; ++i) deep += "]";
  deep += "}";
  EXPECT_EQ(LevelCheck::OfText(deep).status, Status::WrongData);
}

TEST(LevelCheck, ReadsAParsedLevelAsItsText) {
  EXPECT_EQ(LevelCheck::OfLevel(platform::JsonNode()).status, Status::emptyData) << "no level";
  // The three texts stand for three outcomes: OK, WrongData for a one-point path, and WrongSize.
  // All are valid JSON, which the dereference of the Parse result below relies on.
  for (const std::string& text : {Level("5", {"0,0 1,0"}), Level("5", {"0,0"}), Level("13", {"0,0 1,0"})}) {
    EXPECT_EQ(LevelCheck::OfLevel(*platform::JsonNode::Parse(text)).status, LevelCheck::OfText(text).status) << text;
  }
}

}  // namespace
}  // namespace tonepath
