#pragma once

// GameData is the model of the level being played or edited, shared by the main scene and the editor:
// which pack and level, the board size, the dots on every cell, the paths drawn so far, the counters of
// the current attempt and the 17-entry palette (0 = no colour). Cell arrays are indexed x + y * bsize.
// Reach it through Instance(); LoadLevel replaces its arrays and nodes wholesale, so callers never keep
// references to them across a load.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/json/JsonNode.h"

namespace tonepath {

class GameData {
 public:
  static constexpr int paletteSize = 17;

  GameData();

  static GameData& Instance();

  // The validity test of a level text (LevelText::IsValid).
  static bool IsValidLevel(std::string_view text);

  void ResetLevelStats();

  // The stored text of a level: custom slot levelIndex for difficulty 9, else row levelIndex of pack
  // difficulty. Empty when there is none (also for an index past the end of the pack).
  std::string GetLevelString(std::int32_t levelIndex, std::int32_t difficultyIndex) const;

  // Builds the board model. With useText false, from the stored text of (difficulty, cLevel), which must
  // pass IsValidLevel; in test mode from testData; else from levelText, an empty text giving an empty
  // board of emptySize. Returns false, leaving the whole model as it was, when the stored level is
  // invalid or the level cannot be read safely: a text that does not parse, a size that is not an integer
  // from 5 to 12, more than 16 paths. Dots whose points are missing or off the board are not placed.
  bool LoadLevel(bool useText, std::string_view levelText, std::int32_t emptySize);

  std::int32_t cLevel = 0;
  std::int32_t tipUsed = 0;
  std::int32_t triesCount = 0;
  std::int32_t finishedStarsCount = 0;
  std::array<std::int32_t, 10> totalLevel{60, 100, 100, 100, 100, 100, 0, 0, 0, 100};
  std::int32_t difficulty = 0;
  bool isWin = false;
  bool isTesting = false;
  platform::JsonNode testData;
  bool isHolding = false;
  std::int32_t pickColor = -1;
  platform::JsonNode levelData;
  std::vector<std::int32_t> dotColorsNew;
  platform::JsonNode dotColors;
  platform::JsonNode dotPoses;
  std::vector<std::int32_t> ColorData;
  std::vector<std::int32_t> DotColorData;
  std::array<platform::Color32, paletteSize> colors;
  std::int32_t lasttx = -1;
  std::int32_t lastty = -1;
  std::vector<std::vector<std::int32_t>> paths;
  std::vector<std::int32_t> linkedVorkets;
  std::int32_t bsize = 6;
  std::int32_t winLinkCount = 0;
  std::vector<std::int32_t> recordedVorkets;
  bool customColorsOK = false;
  std::int32_t customColorsCount = 0;
  std::int32_t customColorDuplicitiesCheck = 0;
  bool customColorOutOfRangeCheck = false;
  std::vector<std::int32_t> customColorsCheck;

 private:
  // The tree of `text`, parsed only when it differs from the text parsed last, so building the same level
  // again reads nothing twice; null when it does not parse.
  const platform::JsonNode* Parsed(std::string_view text);
  void SetEmptyBoard(std::int32_t size, bool clearColorMarks);
  void CheckColorList(const platform::JsonNode& colorList);

  std::string parsedText_;
  platform::JsonNode parsedLevel_;
};

}  // namespace tonepath
