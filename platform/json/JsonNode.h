#pragma once

// JsonNode is the game's JSON value: null, boolean, number, string, array or object (members keep the
// order they were added in). Reading never fails: a missing member, an index past the end or a lookup on
// a node of the wrong kind gives the shared null node, and every node can be read "as text" or as a
// number. Writing builds trees with Add (arrays) and Set (objects); ToCompact prints them with no white
// space. Parse reads outside input under size and depth limits and skips carriage returns and newlines
// anywhere in the text, so a pack row ending in "\r" reads like one without it.
//
//   auto level = platform::JsonNode::Parse(text);
//   if (level) { int size = (*level)["r"].AsInt(); const JsonNode& first = (*level)["l"][0]["v"][0]; }

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JsonLimits {
  std::size_t maxBytes = std::size_t{8} << 20;
  int maxDepth = 64;
  // A key repeated in one object replaces the earlier value, unless this keeps every member where it
  // stands (for a reader that must not lose the earlier values); a lookup by key then finds the first.
  bool keepRepeatedKeys = false;
};

class JsonNode {
 public:
  enum class Type : std::uint8_t { Null, Boolean, Number, String, Array, Object };

  JsonNode() = default;

  static JsonNode MakeObject();
  static JsonNode MakeArray();
  static JsonNode MakeString(std::string value);
  static JsonNode MakeNumber(double value);
  // Keeps the float's own shortest decimal form, so 0.95f prints as 0.95 rather than 0.949999988079071.
  static JsonNode MakeFloat(float value);
  static JsonNode MakeBool(bool value);

  // The root must be an object or an array; anything else (a bare word, a lone number, a syntax error,
  // too deep, too long) gives nullopt and, when asked, a message in *error.
  static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr,
                                       const JsonLimits& limits = {});

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Boolean; }
  bool IsNumber() const { return type_ == Type::Number; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  // Entries of an array or members of an object; 0 for every other kind.
  int Count() const;
  const JsonNode& operator[](int index) const;
  const JsonNode& operator[](std::size_t index) const;
  const JsonNode& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  // Members of an object in order (empty for other kinds); values are at the same positions in Items().
  const std::vector<std::string>& Keys() const { return keys_; }
  const std::vector<JsonNode>& Items() const { return items_; }

  // A string as itself, a number in its shortest decimal form (6.0 reads "6"), "true"/"false", and
  // the empty text for null, arrays and objects.
  std::string AsText() const;
  // A number, or a string that holds one; 0 otherwise.
  double AsDouble() const;
  float AsFloat() const;
  // AsDouble truncated towards zero and saturated to the 32-bit range; not-a-number reads as 0.
  int AsInt() const;
  // A boolean, a nonzero number, or the string "true"; false otherwise.
  bool AsBool() const;

  // Appends to an array; a null node becomes an array first. Returns the new entry.
  JsonNode& Add(JsonNode value);
  // Adds or replaces a member of an object; a null node becomes an object first. Returns the member.
  JsonNode& Set(std::string_view key, JsonNode value);

  std::string ToCompact() const;

  friend bool operator==(const JsonNode& a, const JsonNode& b);

 private:
  friend class JsonBuilder;

  Type type_ = Type::Null;
  bool bool_ = false;
  double number_ = 0.0;
  std::string string_;
  std::vector<std::string> keys_;
  std::vector<JsonNode> items_;
};

}  // namespace platform
