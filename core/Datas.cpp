#include "core/Datas.h"

#include "core/LevelText.h"
#include "platform/store/TextResources.h"

namespace tonepath {

std::vector<std::string> Datas::LoadPack(std::string_view folder, int n) {
  std::string name(folder);
  name += '/';
  name += std::to_string(n);
  std::optional<std::string> text = platform::TextResources::Load(name);
  if (!text) {
    datas.clear();
    return {};
  }
  datas = std::move(*text);
  return LevelText::SplitRows(datas);
}

}  // namespace tonepath
