/*
 * Builds, reads and prints JSON trees, leaving the grammar itself to the nlohmann library. Parsing
 * strips line breaks, then lets the library send its events to a builder that keeps a stack of
 * open containers and hands each finished one to its parent. Printing goes the other way, copying
 * the tree into a library value and dumping that. Reads convert between kinds and fall back to a
 * neutral value, while `Add` and `Set` change a node's kind when it does not fit.
 */
#include "platform/json/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// One static node serves every failed lookup, so the returned reference stays valid and chained
// lookups simply go on yielding null.
const JsonNode& NullNode() {
  static const JsonNode null;
  return null;
}

// Gives the fewest digits that read back as the same double; infinities and not-a-number give an
// empty text.
std::string ShortestText(double value) {
  if (!std::isfinite(value)) return {};
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return {};
  return std::string(buffer, end);
}

// Blanks around a number and a leading '+' are accepted, as players and older tools wrote them.
std::optional<double> ParseFiniteDouble(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // `from_chars` takes a minus but no plus, so the plus is removed by hand. "+5" reads as 5, while
  // "+-5" and "++5" are refused.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "12px" is refused. The finite check also turns away "inf"
  // and "nan", which `from_chars` accepts.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Copies the tree by recursion, one call level for each level of nesting.
Json ToLibrary(const JsonNode& node) {
  switch (node.type()) {
    case JsonNode::Type::Null:
      return nullptr;
    case JsonNode::Type::Boolean:
      return node.AsBool();
    case JsonNode::Type::Number: {
      const double value = node.AsDouble();
      // JSON has no form for infinities or not-a-number, so they are written as null.
      if (!std::isfinite(value)) return nullptr;
      constexpr double kIntegerLimit = 9007199254740992.0;  // 2^53: every integer below is exact
      // Whole numbers go out as integers, so 6.0 prints as 6 and not 6.0. From 2^53 on, the value
      // stays a double.
      if (std::trunc(value) == value && std::fabs(value) < kIntegerLimit) return static_cast<std::int64_t>(value);
      return value;
    }
    case JsonNode::Type::String:
      return node.AsText();
    case JsonNode::Type::Array: {
      Json array = Json::array();
      for (const JsonNode& item : node.Items()) array.push_back(ToLibrary(item));
      return array;
    }
    case JsonNode::Type::Object: {
      Json object = Json::object();
      // Assigning by key means that a key held more than once is printed once, with its last
      // value.
      for (std::size_t i = 0; i < node.Keys().size(); ++i) object[node.Keys()[i]] = ToLibrary(node.Items()[i]);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

// Receives the library's parse events and builds the tree, refusing input nested deeper than the limit.
class JsonBuilder {
 public:
  JsonBuilder(int maxDepth, bool keepRepeatedKeys) : maxDepth_(maxDepth), keepRepeatedKeys_(keepRepeatedKeys) {}

  bool null() { return Value(JsonNode{}); }
  bool boolean(bool value) { return Value(JsonNode::MakeBool(value)); }
  bool number_integer(std::int64_t value) { return Value(JsonNode::MakeNumber(static_cast<double>(value))); }
  // Integers are stored as doubles, so beyond 2^53 neighbouring values can become equal.
  bool number_unsigned(std::uint64_t value) { return Value(JsonNode::MakeNumber(static_cast<double>(value))); }
  bool number_float(double value, const std::string&) { return Value(JsonNode::MakeNumber(value)); }
  bool string(std::string& value) { return Value(JsonNode::MakeString(std::move(value))); }
  bool binary(Json::binary_t&) { return Fail("binary values are not JSON text"); }
  bool start_object(std::size_t) { return Open(JsonNode::MakeObject()); }
  bool key(std::string& key) {
    // The key waits here until its value arrives. When that value is a container, this happens
    // only once the container closes.
    open_.back().pendingKey = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(JsonNode::MakeArray()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

  std::optional<JsonNode> TakeRoot() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  // A container still being read. It lives on the stack, outside the tree, until its end event
  // comes.
  struct OpenContainer {
    JsonNode node;
    std::string pendingKey;
    std::unordered_map<std::string, std::size_t> memberIndex;  // so a repeated key replaces in O(1)
  };

  // Returning false from an event makes the library stop parsing.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool Open(JsonNode container) {
    // Counts the containers already open: with a limit of 64, the 64th nested one is accepted and
    // the 65th refused.
    if (static_cast<int>(open_.size()) >= maxDepth_) return Fail("JSON nested deeper than the limit");
    open_.push_back({std::move(container), {}, {}});
    return true;
  }

  bool Close() {
    // The node is moved out before the pop destroys its entry. After the pop the parent is on top,
    // so `Value` adds the finished container like a plain value.
    JsonNode done = std::move(open_.back().node);
    open_.pop_back();
    return Value(std::move(done));
  }

  // Puts a finished value where it belongs: as the root when nothing is open, otherwise at the end
  // of the innermost container or under its pending key.
  bool Value(JsonNode value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    OpenContainer& parent = open_.back();
    if (parent.node.type_ == JsonNode::Type::Array) {
      parent.node.items_.push_back(std::move(value));
      return true;
    }
    if (!keepRepeatedKeys_) {
      // `try_emplace` copies the key, so `pendingKey` is still whole when it is moved below.
      // {"a":1,"b":2,"a":3} ends as a=3, b=2, with "a" keeping its first place.
      auto [it, added] = parent.memberIndex.try_emplace(parent.pendingKey, parent.node.items_.size());
      if (!added) {
        parent.node.items_[it->second] = std::move(value);
        return true;
      }
    }
    // Keys and items grow together, because a member's key and value are matched by position
    // alone.
    parent.node.keys_.push_back(std::move(parent.pendingKey));
    parent.node.items_.push_back(std::move(value));
    return true;
  }

  int maxDepth_;
  bool keepRepeatedKeys_;
  std::vector<OpenContainer> open_;
  std::optional<JsonNode> root_;
  std::string error_;
};

JsonNode JsonNode::MakeObject() {
  JsonNode node;
  node.type_ = Type::Object;
  return node;
}

JsonNode JsonNode::MakeArray() {
  JsonNode node;
  node.type_ = Type::Array;
  return node;
}

JsonNode JsonNode::MakeString(std::string value) {
  JsonNode node;
  node.type_ = Type::String;
  node.string_ = std::move(value);
  return node;
}

JsonNode JsonNode::MakeNumber(double value) {
  JsonNode node;
  node.type_ = Type::Number;
  node.number_ = value;
  return node;
}

JsonNode JsonNode::MakeFloat(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // A plain cast would turn 0.1f into 0.10000000149011612. Printing the float in its shortest form
  // and reading that text as a double gives 0.1. Values that are not finite keep the cast.
  double shortest = static_cast<double>(value);
  if (ec == std::errc{} && std::isfinite(value)) std::from_chars(buffer, end, shortest);
  return MakeNumber(shortest);
}

JsonNode JsonNode::MakeBool(bool value) {
  JsonNode node;
  node.type_ = Type::Boolean;
  node.bool_ = value;
  return node;
}

std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string* error, const JsonLimits& limits) {
  auto fail = [error](std::string message) -> std::optional<JsonNode> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  // Checked before the copy below, so an overlong text costs no memory.
  if (text.size() > limits.maxBytes) return fail("JSON text longer than the limit");
  std::string cleaned;
  cleaned.reserve(text.size());
  for (char c : text) {
    // Line breaks go even from inside string literals, where the library would refuse them.
    // Positions in its error messages therefore count characters of the cleaned text.
    if (c != '\r' && c != '\n') cleaned.push_back(c);
  }
  JsonBuilder builder(limits.maxDepth, limits.keepRepeatedKeys);
  const bool parsed = Json::sax_parse(cleaned, &builder);
  if (!parsed) return fail(builder.error().empty() ? "JSON Parse: malformed text" : builder.error());
  std::optional<JsonNode> root = builder.TakeRoot();
  // The library accepts a lone number or string as a document, so the kind of the root is checked
  // here.
  if (!root || !(root->IsObject() || root->IsArray())) return fail("JSON Parse: no object or array");
  return root;
}

int JsonNode::Count() const {
  return static_cast<int>(std::min(items_.size(), static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

const JsonNode& JsonNode::operator[](int index) const {
  if (index < 0) return NullNode();
  return (*this)[static_cast<std::size_t>(index)];
}

const JsonNode& JsonNode::operator[](std::size_t index) const {
  // Members of an object are not reached by position here; `Items()` gives them.
  if (type_ != Type::Array || index >= items_.size()) return NullNode();
  return items_[index];
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
  if (type_ != Type::Object) return NullNode();
  // A linear search in member order, so the cost grows with the size of the object.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return items_[i];
  }
  return NullNode();
}

bool JsonNode::Has(std::string_view key) const {
  if (type_ != Type::Object) return false;
  for (const std::string& k : keys_) {
    if (k == key) return true;
  }
  return false;
}

std::string JsonNode::AsText() const {
  switch (type_) {
    case Type::String:
      return string_;
    case Type::Number:
      return ShortestText(number_);
    case Type::Boolean:
      return bool_ ? "true" : "false";
    default:
      return {};
  }
}

double JsonNode::AsDouble() const {
  if (type_ == Type::Number) return number_;
  if (type_ == Type::String) return ParseFiniteDouble(string_).value_or(0.0);
  return 0.0;
}

float JsonNode::AsFloat() const {
  const double value = AsDouble();
  // Comparisons with not-a-number are false, so it would slip past both range checks.
  if (std::isnan(value)) return 0.0f;
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  // Saturates in place of an out-of-range cast, so 1e300 gives the largest float, as does
  // infinity.
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

int JsonNode::AsInt() const {
  // 2.9 gives 2 and -2.9 gives -2. The range checks come before the cast, which is undefined for a
  // double outside the int range; 3e9 gives 2147483647.
  const double value = std::trunc(AsDouble());
  if (std::isnan(value)) return 0;
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

bool JsonNode::AsBool() const {
  switch (type_) {
    case Type::Boolean:
      return bool_;
    case Type::Number:
      // Not-a-number differs from zero, so it needs a test of its own to read as false.
      return number_ != 0.0 && !std::isnan(number_);
    case Type::String:
      return string_ == "true" || string_ == "True";
    default:
      return false;
  }
}

JsonNode& JsonNode::Add(JsonNode value) {
  if (type_ == Type::Null) type_ = Type::Array;
  // A node of any other kind loses its content and starts again as an empty array. The returned
  // reference lasts only until the array next grows.
  if (type_ != Type::Array) *this = MakeArray();
  items_.push_back(std::move(value));
  return items_.back();
}

JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
  if (type_ == Type::Null) type_ = Type::Object;
  // As in `Add`, a node of another kind is emptied first. A replaced member keeps its place in the
  // order.
  if (type_ != Type::Object) *this = MakeObject();
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) {
      items_[i] = std::move(value);
      return items_[i];
    }
  }
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
  return items_.back();
}

std::string JsonNode::ToCompact() const {
  // An indent of -1 prints on one line. The `replace` handler writes a substitute character for
  // invalid UTF-8, where the default would throw.
  return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool operator==(const JsonNode& a, const JsonNode& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case JsonNode::Type::Null:
      return true;
    case JsonNode::Type::Boolean:
      return a.bool_ == b.bool_;
    case JsonNode::Type::Number:
      return a.number_ == b.number_;
    case JsonNode::Type::String:
      return a.string_ == b.string_;
    case JsonNode::Type::Array:
    case JsonNode::Type::Object:
      // Order counts: two objects with the same members in a different order are not equal.
      return a.keys_ == b.keys_ && a.items_ == b.items_;
  }
  return false;
}

}  // namespace platform
