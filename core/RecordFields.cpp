/*
 * Moves single fields between a JSON record and typed variables, with the overload chosen by the
 * variable's type. Write stores a value, Read takes one only when the stored kind matches, and
 * Fits reports whether the stored kind matches without changing anything. A missing or mistyped
 * entry leaves the variable as it was, so callers set defaults before reading.
 */
#include "core/RecordFields.h"

namespace tonepath::record {

using platform::JsonNode;

void Write(JsonNode& node, std::string_view key, std::int32_t value) { node.Set(key, JsonNode::MakeNumber(value)); }

void Write(JsonNode& node, std::string_view key, float value) { node.Set(key, JsonNode::MakeFloat(value)); }

void Write(JsonNode& node, std::string_view key, bool value) { node.Set(key, JsonNode::MakeBool(value)); }

void Write(JsonNode& node, std::string_view key, const std::vector<std::int32_t>& values) {
  // Set returns the node now held in the record, so the Add calls fill it in place.
  JsonNode& array = node.Set(key, JsonNode::MakeArray());
  for (std::int32_t value : values) array.Add(JsonNode::MakeNumber(value));
}

void Write(JsonNode& node, std::string_view key, const std::vector<bool>& values) {
  JsonNode& array = node.Set(key, JsonNode::MakeArray());
  for (bool value : values) array.Add(JsonNode::MakeBool(value));
}

void Read(const JsonNode& node, std::string_view key, std::int32_t& field) {
  if (node[key].IsNumber()) field = node[key].AsInt();
}

void Read(const JsonNode& node, std::string_view key, float& field) {
  if (node[key].IsNumber()) field = node[key].AsFloat();
}

void Read(const JsonNode& node, std::string_view key, bool& field) {
  if (node[key].IsBool()) field = node[key].AsBool();
}

void Read(const JsonNode& node, std::string_view key, std::vector<std::int32_t>& field) {
  // The field's own size decides how much is read, so it must be sized beforehand; an empty vector
  // stays empty.
  const std::size_t length = field.size();
  const JsonNode& array = node[key];
  if (array.IsArray()) {
    // Old values are cleared first: with a field of 5 and 3 stored items, the last two become 0,
    // and with 8 stored items the last three are ignored.
    field.assign(length, 0);
    for (std::size_t i = 0; i < length && i < array.Items().size(); ++i) field[i] = array[i].AsInt();
  }
}

void Read(const JsonNode& node, std::string_view key, std::vector<bool>& field) {
  const std::size_t length = field.size();
  const JsonNode& array = node[key];
  if (array.IsArray()) {
    field.assign(length, false);
    for (std::size_t i = 0; i < length && i < array.Items().size(); ++i) field[i] = array[i].AsBool();
  }
}

// The field parameter only selects the overload; its value is not read.
bool Fits(const JsonNode& node, std::string_view key, const std::int32_t& /*field*/) { return node[key].IsNumber(); }

bool Fits(const JsonNode& node, std::string_view key, const float& /*field*/) { return node[key].IsNumber(); }

bool Fits(const JsonNode& node, std::string_view key, const bool& /*field*/) { return node[key].IsBool(); }

namespace {

// Stricter than Read: the stored length must equal the field's, and one item of the wrong kind
// fails the whole array. An empty array fits an empty field.
template <typename Elements, typename IsKind>
bool FitsArray(const JsonNode& node, std::string_view key, const Elements& field, IsKind isKind) {
  const JsonNode& array = node[key];
  if (!array.IsArray() || array.Items().size() != field.size()) return false;
  for (const JsonNode& item : array.Items()) {
    if (!isKind(item)) return false;
  }
  return true;
}

}  // namespace

bool Fits(const JsonNode& node, std::string_view key, const std::vector<std::int32_t>& field) {
  return FitsArray(node, key, field, [](const JsonNode& item) { return item.IsNumber(); });
}

bool Fits(const JsonNode& node, std::string_view key, const std::vector<bool>& field) {
  return FitsArray(node, key, field, [](const JsonNode& item) { return item.IsBool(); });
}

}  // namespace tonepath::record
