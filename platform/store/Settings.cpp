/*
 * Looks a key up in two layers: values Set during the run first, then one merged map of the
 * shipped defaults and the player's file. The merged map is built on first use and kept in a
 * function-local static. Set values live in a map of their own, which is why Reload leaves them
 * alone. Get returns a copy, so its result outlasts later changes.
 */
#include "platform/store/Settings.h"

#include <fstream>
#include <iterator>
#include <map>

#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TextResources.h"

namespace platform {

namespace {

using SettingsMap = std::map<std::string, std::string, std::less<>>;

void Overlay(SettingsMap& settings, const std::optional<std::string>& text) {
  if (!text) return;
  const std::optional<JsonNode> root = JsonNode::Parse(*text);
  if (!root || !root->IsObject()) return;
  for (std::size_t i = 0; i < root->Keys().size(); ++i) {
    const JsonNode& value = root->Items()[i];
    // A value that is not a string is skipped, so the layer below shows through: a default "8"
    // stays when the player's file holds the number 9.
    if (value.IsString()) settings[root->Keys()[i]] = value.AsText();
  }
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Read in blocks: the stream-buffer iterators trip GCC's null-dereference warning when optimised.
  std::string text;
  // A short last read sets the stream's fail state, so gcount is tested too: 5000 bytes arrive as
  // 4096, then 904.
  char block[4096];
  while (in.read(block, sizeof block) || in.gcount() > 0) text.append(block, static_cast<std::size_t>(in.gcount()));
  return text;
}

SettingsMap Read() {
  SettingsMap settings;
  // The defaults go in first, because a later overlay replaces equal keys.
  Overlay(settings, TextResources::Load("settings"));
  // With no data folder there is no player's file: never one in whatever folder the game started in.
  if (const std::filesystem::path folder = DataFolder::Path(); !folder.empty()) {
    Overlay(settings, ReadFile(folder / "settings.json"));
  }
  return settings;
}

SettingsMap& SetHere() {
  static SettingsMap settings;
  return settings;
}

SettingsMap& Loaded() {
  static SettingsMap settings = Read();
  return settings;
}

}  // namespace

std::optional<std::string> Settings::Get(std::string_view key) {
  if (auto it = SetHere().find(key); it != SetHere().end()) return it->second;
  const SettingsMap& settings = Loaded();
  auto it = settings.find(key);
  if (it == settings.end()) return std::nullopt;
  return it->second;
}

void Settings::Reload() { Loaded() = Read(); }

void Settings::Set(std::string key, std::string value) { SetHere().insert_or_assign(std::move(key), std::move(value)); }

void Settings::ClearSet() { SetHere().clear(); }

}  // namespace platform
