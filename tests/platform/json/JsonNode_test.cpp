/*
 * Pins down what JsonNode accepts, how it reads and how it prints. Parsing is lenient about stray
 * newlines and repeated keys but strict about structure, number range, depth and size. Reading
 * does not fail: a missing member, a wrong type or a number out of range gives a null node or a
 * default value. Most checks compare against ToCompact, so its exact output is part of what these
 * tests hold fixed.
 */
#include "platform/json/JsonNode.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using platform::JsonLimits;
using platform::JsonNode;

namespace {

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed parse the caller goes on with an empty node.
JsonNode MustParse(const std::string& text) {
  std::string error;
  auto node = JsonNode::Parse(text, &error);
  EXPECT_TRUE(node.has_value()) << text << ": " << error;
  return node.value_or(JsonNode{});
}

TEST(JsonNodeParse, AcceptsWhatTheLevelReaderMustRead) {
  struct Case {
    const char* text;
    const char* compact;
  };
  // A raw newline is dropped even inside a string, so x, newline, y reads as "xy", while the
  // escaped \n of the last case is kept. Whole numbers print without fraction or exponent: 6.0 as
  // 6, 1e2 as 100.
  const Case cases[] = {
      {"{\"b\":2,\"a\":1}", "{\"b\":2,\"a\":1}"},                          // members keep their order
      {"{ \"a\" :\t[ 1 , 2 ] }", "{\"a\":[1,2]}"},                       // spaces and tabs between tokens
      {"{\"a\":1}\r", "{\"a\":1}"},                                         // a pack row ending in CR
      {"{\"a\"\n:\r\n\"x\ny\"}", "{\"a\":\"xy\"}"},                         // newlines skipped anywhere
      {"{\"n\":6.0,\"f\":0.5,\"e\":1e2,\"neg\":-3}", "{\"n\":6,\"f\":0.5,\"e\":100,\"neg\":-3}"},
      {"[true,false,null,\"s\"]", "[true,false,null,\"s\"]"},
      {"{\"a\":1,\"a\":2}", "{\"a\":2}"},                                   // a repeated key replaces
      {"{\"q\":\"say \\\"hi\\\"\\n\"}", "{\"q\":\"say \\\"hi\\\"\\n\"}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MustParse(c.text).ToCompact(), c.compact) << c.text;
  }
}

TEST(JsonNodeParse, RefusesWhatHoldsNoObjectOrArray) {
  // A bare 42 or "text" is refused because the top level must be an object or array. 1e999 is well
  // formed but beyond the range of a double.
  const char* cases[] = {"",       "plain words with no brackets", "42",          "\"text\"", "{\"a\":1}}",
                         "{\"a\":", "{\"a\":1,}",                   "{\"a\":1e999}", "[NaN]",    "{'a':1}"};
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(JsonNode::Parse(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(JsonNodeParse, EnforcesDepthAndSizeLimits) {
  JsonLimits limits;
  // Only brackets count as levels: four around a number just fit a limit of 4, and a fifth is
  // refused.
  limits.maxDepth = 4;
  EXPECT_TRUE(JsonNode::Parse("[[[[1]]]]", nullptr, limits).has_value());
  EXPECT_FALSE(JsonNode::Parse("[[[[[1]]]]]", nullptr, limits).has_value());

  // The default depth limit holds against a deeply nested hostile text without exhausting the stack.
  const std::string deep(100000, '[');
  EXPECT_FALSE(JsonNode::Parse(deep).has_value());

  // Assigning {} also puts maxDepth back to its default. The two texts are 7 and 9 bytes long, one
  // on each side of the limit of 8.
  limits = {};
  limits.maxBytes = 8;
  EXPECT_TRUE(JsonNode::Parse("[1,2,3]", nullptr, limits).has_value());
  EXPECT_FALSE(JsonNode::Parse("[1,2,3,4]", nullptr, limits).has_value());
}

TEST(JsonNodeParse, CanKeepEveryMemberOfARepeatedKey) {
  JsonLimits limits;
  limits.keepRepeatedKeys = true;
  const auto node = JsonNode::Parse(R"({"a":1,"b":{"c":2,"c":3},"a":4})", nullptr, limits);
  ASSERT_TRUE(node);
  EXPECT_EQ(node->Keys(), (std::vector<std::string>{"a", "b", "a"}));
  // Items runs parallel to Keys, so index 2 is the second "a". Lookup by name finds the first one,
  // 1, whereas a default parse would have kept the later value.
  EXPECT_EQ(node->Items()[2].AsInt(), 4);
  EXPECT_EQ((*node)["a"].AsInt(), 1);
  EXPECT_EQ((*node)["b"].Keys(), (std::vector<std::string>{"c", "c"}));
}

TEST(JsonNodeRead, MissingMembersAndIndicesReadAsNull) {
  const JsonNode level = MustParse("{\"r\":5,\"l\":[{\"v\":[]}]}");
  EXPECT_TRUE(level["d"].IsNull());
  EXPECT_TRUE(level["l"][5].IsNull());
  EXPECT_TRUE(level["l"][-1].IsNull());
  // "v" is an empty array, so [0] already gives null and ["x"] is asked of that null node. Callers
  // can chain lookups without checking each step.
  EXPECT_TRUE(level["l"][0]["v"][0]["x"].IsNull());
  EXPECT_TRUE(level["r"]["x"].IsNull());  // a member of a number
  EXPECT_TRUE(level[0].IsNull());         // an index of an object
  EXPECT_EQ(level["l"][0]["v"][0]["x"].AsInt(), 0);
  EXPECT_EQ(level["nothing"].Count(), 0);
  EXPECT_EQ(level["l"].Count(), 1);
  EXPECT_EQ(level.Count(), 2);
  EXPECT_TRUE(level.Has("r"));
  EXPECT_FALSE(level.Has("c"));
}

TEST(JsonNodeRead, ValuesReadAsText) {
  const JsonNode node = MustParse(
      "{\"i\":6,\"f\":6.5,\"whole\":6.0,\"s\":\"6\",\"t\":true,\"big\":1e300,\"small\":1e-7,\"o\":{},\"n\":null}");
  // An object, a null and a missing member all read as empty text and cannot be told apart this
  // way, nor can the number 6 and the string "6".
  const struct {
    const char* key;
    const char* text;
  } cases[] = {{"i", "6"},        {"f", "6.5"}, {"whole", "6"}, {"s", "6"}, {"t", "true"}, {"big", "1e+300"},
               {"small", "1e-07"}, {"o", ""},    {"n", ""},      {"x", ""}};
  for (const auto& c : cases) EXPECT_EQ(node[c.key].AsText(), c.text) << c.key;
}

TEST(JsonNodeRead, NumbersNeverOverflowAnIntegerConversion) {
  // Fractions are cut toward zero, values out of range stop at the nearest int limit, and NaN
  // gives 0; a plain cast of such doubles is undefined in C++. Text may have spaces around it and
  // one sign. A bool does not count as a number.
  const struct {
    JsonNode node;
    int asInt;
  } cases[] = {
      {JsonNode::MakeNumber(7.9), 7},
      {JsonNode::MakeNumber(-7.9), -7},
      {JsonNode::MakeNumber(1e300), 2147483647},
      {JsonNode::MakeNumber(-1e300), -2147483647 - 1},
      {JsonNode::MakeNumber(std::numeric_limits<double>::quiet_NaN()), 0},
      {JsonNode::MakeNumber(std::numeric_limits<double>::infinity()), 2147483647},
      {JsonNode::MakeString("5"), 5},
      {JsonNode::MakeString(" +5 "), 5},
      {JsonNode::MakeString("five"), 0},
      {JsonNode::MakeString("inf"), 0},
      {JsonNode::MakeString("+-5"), 0},
      {JsonNode::MakeBool(true), 0},
      {JsonNode{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.node.AsInt(), c.asInt) << c.node.ToCompact();
}

TEST(JsonNodeWrite, BuildsAndPrintsCompactly) {
  JsonNode level = JsonNode::MakeObject();
  level.Set("r", JsonNode::MakeNumber(5));
  JsonNode& paths = level.Set("l", JsonNode::MakeArray());
  // Add and Set return the stored child, so the chain walks downward: the new object, then its
  // empty "v", which the last Add turns into an array.
  paths.Add(JsonNode::MakeObject()).Set("v", JsonNode{}).Add(JsonNode::MakeString("p"));
  level.Set("r", JsonNode::MakeNumber(6));  // replaced in place, order kept
  level.Set("ok", JsonNode::MakeBool(false));
  EXPECT_EQ(level.ToCompact(), "{\"r\":6,\"l\":[{\"v\":[\"p\"]}],\"ok\":false}");
  EXPECT_EQ(JsonNode::Parse(level.ToCompact()).value(), level);
}

TEST(JsonNodeWrite, FloatsPrintInTheirShortestForm) {
  JsonNode record = JsonNode::MakeObject();
  // As a double, 0.95f is about 0.949999988. MakeFloat keeps the print to the shortest digits that
  // read back as the same float. JSON has no NaN, so that member prints as null.
  record.Set("soundVolume", JsonNode::MakeFloat(0.95f));
  record.Set("third", JsonNode::MakeFloat(1.0f / 3.0f));
  record.Set("nan", JsonNode::MakeNumber(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(record.ToCompact(), "{\"soundVolume\":0.95,\"third\":0.33333334,\"nan\":null}");
  EXPECT_EQ(record["soundVolume"].AsFloat(), 0.95f);
  EXPECT_EQ(record["third"].AsFloat(), 1.0f / 3.0f);
}

TEST(JsonNodeWrite, InvalidUtf8IsReplacedNotThrown) {
  JsonNode node = JsonNode::MakeArray();
  // The byte 0xff cannot occur in valid UTF-8. The check is that printing succeeds and its output
  // parses again, not which character takes the byte's place.
  node.Add(JsonNode::MakeString("a\xff"));
  const std::string printed = node.ToCompact();
  EXPECT_TRUE(JsonNode::Parse(printed).has_value()) << printed;
}

}  // namespace
