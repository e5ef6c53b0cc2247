#include "core/GameData.h"

#include <optional>

#include "core/Datas.h"
#include "core/GameConst.h"
#include "core/LevelColorRecord.h"
#include "core/LevelText.h"
#include "core/SaveStore.h"

namespace tonepath {

namespace {

std::size_t Cells(std::int32_t size) { return static_cast<std::size_t>(size) * static_cast<std::size_t>(size); }

// The colour list {"b": k + 1} for every path k, used when a level has no usable list of its own.
platform::JsonNode ColorsInPathOrder(int pathCount) {
  platform::JsonNode list = platform::JsonNode::MakeArray();
  for (int k = 0; k < pathCount; ++k) list.Add(LevelColorRecord{k + 1}.ToNode());
  return list;
}

// A colour list shorter than the path list gives each path it does not cover its place colour k + 1, so no
// pair is left without a colour; when a place colour repeats one the list already names, two pairs would
// share a colour, and every path takes its place colour instead. A list that covers every path is copied
// into `out`'s own storage, which a list of the same shape fills without allocating.
void AssignWithUncoveredPaths(platform::JsonNode& out, const platform::JsonNode& colorList, int pathCount) {
  if (!colorList.IsArray()) {
    out = ColorsInPathOrder(pathCount);
    return;
  }
  if (colorList.Count() >= pathCount) {
    out = colorList;
    return;
  }
  platform::JsonNode list = colorList;
  for (int k = colorList.Count(); k < pathCount; ++k) {
    for (const platform::JsonNode& entry : colorList.Items()) {
      if (entry["b"].AsInt() == k + 1) {
        out = ColorsInPathOrder(pathCount);
        return;
      }
    }
    list.Add(LevelColorRecord{k + 1}.ToNode());
  }
  out = std::move(list);
}

}  // namespace

GameData::GameData()
    : colors{{{0, 0, 0, 0},
              {237, 65, 52, 255},
              {67, 149, 70, 255},
              {65, 76, 176, 255},
              {255, 193, 7, 255},
              {0, 206, 209, 255},
              {175, 44, 197, 255},
              {141, 118, 97, 255},
              {133, 40, 64, 255},
              {211, 166, 164, 255},
              {239, 142, 0, 255},
              {141, 155, 171, 255},
              {33, 152, 246, 255},
              {126, 213, 109, 255},
              {238, 101, 122, 255},
              {5, 126, 140, 255},
              {159, 179, 107, 255}}} {}

GameData& GameData::Instance() {
  static GameData instance;
  return instance;
}

bool GameData::IsValidLevel(std::string_view text) { return LevelText::IsValid(text); }

void GameData::ResetLevelStats() {
  tipUsed = 0;
  triesCount = 0;
  finishedStarsCount = 0;
  isWin = false;
}

std::string GameData::GetLevelString(std::int32_t levelIndex, std::int32_t difficultyIndex) const {
  if (difficultyIndex == GameConst::customDifficulty) return SaveStore::LoadCustomLevel(levelIndex);
  if (levelIndex < 0) return {};
  Datas pack;
  return pack.LoadRow("levels", difficultyIndex, static_cast<std::size_t>(levelIndex));
}

const platform::JsonNode* GameData::Parsed(std::string_view text) {
  if (text.empty() || text != parsedText_) {
    std::optional<platform::JsonNode> level = platform::JsonNode::Parse(text);
    if (!level) return nullptr;
    parsedText_.assign(text);
    parsedLevel_ = std::move(*level);
  }
  return &parsedLevel_;
}

void GameData::SetEmptyBoard(std::int32_t size, bool clearColorMarks) {
  bsize = size;
  ColorData.assign(Cells(size), 0);
  DotColorData.assign(Cells(size), 0);
  paths.clear();
  dotPoses = platform::JsonNode::MakeArray();
  dotColors = platform::JsonNode::MakeArray();
  winLinkCount = 0;
  linkedVorkets.clear();
  if (clearColorMarks) dotColorsNew.clear();
}

// A colour list is used only when every entry names a distinct colour from 1 to 16.
void GameData::CheckColorList(const platform::JsonNode& colorList) {
  customColorsCheck.assign(static_cast<std::size_t>(colorList.Count()), 0);
  for (std::size_t j = 0; j < customColorsCheck.size(); ++j) {
    const std::int32_t b = colorList[j]["b"].AsInt();
    if (b < 1) {
      customColorOutOfRangeCheck = true;
      continue;
    }
    customColorsCheck[j] = b;
    if (b > GameConst::maxColors) customColorOutOfRangeCheck = true;
    for (std::size_t i = 0; i < customColorsCheck.size(); ++i) {
      if (i != j && customColorsCheck[i] == b) ++customColorDuplicitiesCheck;
    }
  }
}

bool GameData::LoadLevel(bool useText, std::string_view levelText, std::int32_t emptySize) {
  std::string storedText;
  if (!useText) {
    storedText = GetLevelString(cLevel, difficulty);
    const platform::JsonNode* stored = Parsed(storedText);
    if (stored == nullptr || !LevelText::IsValid(*stored)) return false;
    levelText = storedText;
  }

  // In test mode the level is testData; otherwise the parsed text, which becomes levelData once it is
  // known to be readable.
  const platform::JsonNode* parsed = nullptr;
  if (!isTesting) {
    if (levelText.empty()) {
      if (emptySize < LevelText::minSize || emptySize > LevelText::maxSize) return false;
      SetEmptyBoard(emptySize, false);
      return true;
    }
    parsed = Parsed(levelText);
    if (!parsed) return false;
  }
  const platform::JsonNode& candidate = isTesting ? testData : *parsed;

  if (candidate.IsNull()) {
    SetEmptyBoard(5, true);
    return true;
  }

  // Refused before anything changes, so a level that cannot be read leaves the model whole.
  const std::optional<int> size = LevelText::ReadSize(candidate);
  if (!size || *size < LevelText::minSize || *size > LevelText::maxSize) return false;
  if (candidate["l"].Count() > LevelText::maxPaths) return false;

  if (parsed) levelData = *parsed;
  const platform::JsonNode& level = isTesting ? testData : levelData;
  const platform::JsonNode& lines = level["l"];
  const int pathCount = lines.Count();
  bsize = *size;
  ColorData.assign(Cells(bsize), 0);
  DotColorData.assign(Cells(bsize), 0);
  dotPoses = lines;
  customColorOutOfRangeCheck = false;
  customColorDuplicitiesCheck = 0;

  const platform::JsonNode& colorList = level["d"];
  if (!colorList.IsNull()) {
    CheckColorList(colorList);
    const bool unusable = customColorDuplicitiesCheck > 0 || customColorOutOfRangeCheck;
    if (unusable) {
      dotColors = ColorsInPathOrder(pathCount);
    } else {
      AssignWithUncoveredPaths(dotColors, colorList, pathCount);
    }
  } else {
    dotColors = ColorsInPathOrder(pathCount);
  }

  paths.assign(paletteSize, {});

  for (int k = 0; k < pathCount; ++k) {
    const platform::JsonNode& b = dotColors[k]["b"];
    const std::int32_t colour = b.IsNull() ? k + 1 : b.AsInt();
    const platform::JsonNode& points = dotPoses[k]["v"];
    for (int end : {0, points.Count() - 1}) {
      if (const std::optional<int> cell = LevelText::CellOf(points[end], bsize)) {
        DotColorData[static_cast<std::size_t>(*cell)] = colour;
      }
    }
  }

  winLinkCount = pathCount;
  linkedVorkets.assign(paletteSize, 0);
  dotColorsNew.assign(paletteSize, 0);
  customColorsCount = 0;
  customColorsOK = false;

  if (!dotColors.IsNull()) {
    for (std::size_t i = 1; i < dotColorsNew.size(); ++i) {
      for (const platform::JsonNode& entry : dotColors.Items()) {
        const platform::JsonNode& b = entry["b"];
        if (b.IsNumber() && b.AsDouble() == static_cast<double>(i)) {
          dotColorsNew[i] = 1;
          break;
        }
      }
    }
  }
  for (std::int32_t mark : dotColorsNew) customColorsCount += mark;
  customColorsOK = dotColors.Count() == customColorsCount;
  return true;
}

}  // namespace tonepath
