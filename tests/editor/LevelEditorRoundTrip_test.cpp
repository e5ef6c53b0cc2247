// Every shipped level through the editor and back: loaded from its pack it is drawn cell for cell and
// recorded as the very text it came as; saved to a custom slot, the slot holds that text, and the main
// board builds it with its pairs where the pack has them.
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "board/PairColour.h"
#include "core/SaveStore.h"
#include "platform/json/JsonNode.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

class LevelEditorRoundTripTest : public test::EditorSceneFixture {};

TEST_F(LevelEditorRoundTripTest, EveryShippedLevelComesBackAsItWent) {
  GameData& model = GameData::Instance();
  LinkDot* board = editor->linkdotgame->GetComponent<LinkDot>();
  ASSERT_NE(board, nullptr);
  int levels = 0;
  for (int pack = 0; pack <= 5; ++pack) {
    for (int position = 0; position < model.totalLevel[static_cast<std::size_t>(pack)]; ++position) {
      SCOPED_TRACE("pack " + std::to_string(pack) + " level " + std::to_string(position + 1));
      const std::string shipped = model.GetLevelString(position, pack);
      const std::optional<platform::JsonNode> level = platform::JsonNode::Parse(shipped);
      ASSERT_TRUE(level);
      const int n = (*level)["r"].AsInt();

      editor->loadDifficulty = pack;
      editor->loadPosition = position;
      editor->LoadLevelFromGame();
      ASSERT_EQ(editor->gridSizeX, n);
      std::vector<std::int32_t> cells(static_cast<std::size_t>(n * n), 0);
      std::vector<std::int32_t> dots(cells.size(), 0);
      const platform::JsonNode& paths = (*level)["l"];
      for (int k = 0; k < paths.Count(); ++k) {
        const platform::JsonNode& points = paths[k]["v"];
        const int colour = (*level)["d"][k]["b"].AsInt();
        for (int p = 0; p < points.Count(); ++p) {
          const auto cell = static_cast<std::size_t>(points[p]["x"].AsInt() + points[p]["y"].AsInt() * n);
          cells[cell] = colour;
          if (p == 0 || p == points.Count() - 1) dots[cell] = colour;
          const bool dot = DotShown(points[p]["x"].AsInt(), points[p]["y"].AsInt());
          if (dot != (dots[cell] != 0)) ADD_FAILURE() << "dot at point " << p << " of path " << k;
        }
      }
      EXPECT_EQ(editor->colorData, cells);
      EXPECT_EQ(JsonText(), shipped) << "recorded in colour order, which is the pack's order";

      editor->savePosition = 0;
      editor->Save();
      EXPECT_EQ(model.GetLevelString(0, GameConst::customDifficulty), JsonText());

      model.difficulty = GameConst::customDifficulty;
      model.cLevel = 0;
      board->ClearData();
      board->Init(true, false);
      EXPECT_EQ(model.bsize, n);
      EXPECT_EQ(model.winLinkCount, paths.Count());
      EXPECT_EQ(model.DotColorData, dots) << "the main board's dots";
      ++levels;
    }
  }
  EXPECT_EQ(levels, 560);
}

}  // namespace
}  // namespace tonepath
