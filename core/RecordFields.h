#pragma once

// The record-to-JSON serialiser of the save records. A record is a JSON object whose keys are its field
// names in declaration order; each record lists its fields once, in a static Fields(self, fn) that calls
// fn(name, field) for every field, and ToJson / FromJson do the rest. Reading keeps a field's default when
// the member is missing or of another kind, and keeps every array at the length the record's constructor
// gave it (the length the game indexes it with), so a damaged or older record can never make the game
// index past an array's end.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonNode.h"

namespace tonepath::record {

void Write(platform::JsonNode& node, std::string_view key, std::int32_t value);
void Write(platform::JsonNode& node, std::string_view key, float value);
void Write(platform::JsonNode& node, std::string_view key, bool value);
void Write(platform::JsonNode& node, std::string_view key, const std::vector<std::int32_t>& values);
void Write(platform::JsonNode& node, std::string_view key, const std::vector<bool>& values);

void Read(const platform::JsonNode& node, std::string_view key, std::int32_t& field);
void Read(const platform::JsonNode& node, std::string_view key, float& field);
void Read(const platform::JsonNode& node, std::string_view key, bool& field);
void Read(const platform::JsonNode& node, std::string_view key, std::vector<std::int32_t>& field);
void Read(const platform::JsonNode& node, std::string_view key, std::vector<bool>& field);

template <typename Record>
std::string ToJson(const Record& record) {
  platform::JsonNode node = platform::JsonNode::MakeObject();
  Record::Fields(record, [&node](std::string_view key, const auto& field) { Write(node, key, field); });
  return node.ToCompact();
}

// nullopt when the text is not a JSON object.
template <typename Record>
std::optional<Record> FromJson(std::string_view text) {
  const std::optional<platform::JsonNode> node = platform::JsonNode::Parse(text);
  if (!node || !node->IsObject()) return std::nullopt;
  Record record;
  Record::Fields(record, [&node](std::string_view key, auto& field) { Read(*node, key, field); });
  return record;
}

// Whether a member holds a field of this kind exactly as Write writes it: a number, a boolean, or an
// array of the field's length with every element of its kind.
bool Fits(const platform::JsonNode& node, std::string_view key, const std::int32_t& field);
bool Fits(const platform::JsonNode& node, std::string_view key, const float& field);
bool Fits(const platform::JsonNode& node, std::string_view key, const bool& field);
bool Fits(const platform::JsonNode& node, std::string_view key, const std::vector<std::int32_t>& field);
bool Fits(const platform::JsonNode& node, std::string_view key, const std::vector<bool>& field);

// True when the text is a JSON object that holds every field of the record in the form ToJson writes
// it. Unlike FromJson, which takes whatever it can, this tells a record of this layout from any other.
template <typename Record>
bool HasLayout(std::string_view text) {
  const std::optional<platform::JsonNode> node = platform::JsonNode::Parse(text);
  if (!node || !node->IsObject()) return false;
  const Record defaults;
  bool fits = true;
  Record::Fields(defaults, [&](std::string_view key, const auto& field) { fits = fits && Fits(*node, key, field); });
  return fits;
}

}  // namespace tonepath::record
