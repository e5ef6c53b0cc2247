/*
 * Joins folder and number into a resource name, loads that text into datas and cuts rows from it.
 */
#include "core/Datas.h"

#include <optional>

#include "core/LevelText.h"
#include "platform/store/TextResources.h"

namespace tonepath {

namespace {

std::optional<std::string> LoadText(std::string_view folder, int n) {
  std::string name(folder);
  name += '/';
  name += std::to_string(n);
  return platform::TextResources::Load(name);
}

}  // namespace

std::vector<std::string> Datas::LoadPack(std::string_view folder, int n) {
  std::optional<std::string> text = LoadText(folder, n);
  if (!text) {
    // Emptied so that a failed load does not leave the previous pack's text behind.
    datas.clear();
    return {};
  }
  datas = std::move(*text);
  return LevelText::SplitRows(datas);
}

std::string Datas::LoadRow(std::string_view folder, int n, std::size_t row) {
  std::optional<std::string> text = LoadText(folder, n);
  datas = text ? std::move(*text) : std::string();
  // Rows are read from datas, so the text has to be stored first; the caller gets a string of its
  // own.
  return std::string(LevelText::RowAt(datas, row));
}

}  // namespace tonepath
