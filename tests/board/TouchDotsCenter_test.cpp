#include "board/TouchDotsCenter.h"

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundDeactivator.h"
#include "board/BoardPicking.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/board/BoardPlayFixture.h"

namespace tonepath {
namespace {

using test::LevelText;

constexpr platform::Color32 kClear{0, 0, 0, 0};

std::vector<std::vector<std::pair<int, int>>> RowPairs(int n, int pairs) {
  std::vector<std::vector<std::pair<int, int>>> paths;
  for (int y = 0; y < pairs; ++y) {
    std::vector<std::pair<int, int>> line;
    for (int x = 0; x < n; ++x) line.push_back({x, y});
    paths.push_back(line);
  }
  return paths;
}

// Row 0: 5 x 5, two pairs along rows 0 and 2. Row 1: 5 x 5, five pairs, one per row.
// Row 2: 5 x 5, two pairs along rows 0 and 1.
class TouchDotsCenterTest : public test::BoardPlayFixture {
 protected:
  std::vector<std::string> PackRows() const override {
    return {LevelText(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}}),
            LevelText(5, RowPairs(5, 5)), LevelText(5, RowPairs(5, 2))};
  }
};

TEST_F(TouchDotsCenterTest, ADragThatJoinsAPairColoursItsLinksCountsOneMoveAndChecksTheWin) {
  Start(0);
  StrokeRow(0, 0, 4);
  for (const char* link : {"linkr0_0", "linkr1_0", "linkr2_0", "linkr3_0"}) EXPECT_EQ(LinkColour(link), Palette(1)) << link;
  EXPECT_EQ(LinkColour("linkr4_0"), kClear);
  EXPECT_EQ(LinkColour("linku0_0"), kClear);
  EXPECT_EQ(hub.tries, std::vector<int32_t>{1});
  EXPECT_EQ(hub.progress, std::vector<int32_t>{50});
  EXPECT_EQ(model().linkedVorkets[1], 1);
  EXPECT_EQ(hub.finishes, 0);
}

TEST_F(TouchDotsCenterTest, StrokesThatChangeNothingAreNotChecked) {
  Start(0);
  Stroke({{0, 0}});         // press and release on a dot
  Stroke({{2, 3}, {2, 4}});  // press on an empty cell
  EXPECT_TRUE(hub.tries.empty());
  EXPECT_TRUE(hub.progress.empty());
  EXPECT_EQ(model().triesCount, 0);
}

TEST_F(TouchDotsCenterTest, BacktrackingAndCuttingClearTheLinksOfRemovedCells) {
  Start(0);
  StrokeRow(2, 0, 4);
  ASSERT_EQ(LinkColour("linkr2_2"), Palette(2));
  // Colour 1 goes up column 2 into the joined path of colour 2 and cuts it at (2, 2).
  Stroke({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}});
  EXPECT_EQ(LinkColour("linkr1_2"), kClear) << "the link into the cut cell";
  EXPECT_EQ(LinkColour("linkr2_2"), kClear);
  EXPECT_EQ(LinkColour("linkr0_2"), Palette(2));
  EXPECT_EQ(model().linkedVorkets[2], 0);
  EXPECT_EQ(LinkColour("linku2_0"), Palette(1));
  EXPECT_EQ(LinkColour("linku2_1"), kClear) << "the held path entered nothing in the cutting event";

  center->OnMouseDownNew(test::CellCentre(2, 1, 5));  // the end of colour 1's path
  center->OnMouseOverNew(test::CellCentre(2, 0, 5));  // one step back
  center->OnMouseUpNew();
  EXPECT_EQ(LinkColour("linku2_0"), kClear);
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(hub.tries, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(TouchDotsCenterTest, JoiningEveryPairWinsAndOpensTheFinishScreen) {
  Start(1);
  for (int y = 0; y < 5; ++y) StrokeRow(y, 0, 4);
  EXPECT_TRUE(model().isWin);
  EXPECT_EQ(hub.finishes, 1);
  EXPECT_EQ(hub.progress, (std::vector<int32_t>{20, 40, 60, 80, 100}));
  EXPECT_EQ(model().finishedStarsCount, 3);
  EXPECT_EQ(SaveStore::levelStatesBeginner[1], 3);
  EXPECT_EQ(SaveStore::levelScoresBeginner[1], 5);
  EXPECT_EQ(GlobalState::winStat1, 1);
  EXPECT_EQ(center->threeStarTries, 5);
  // A won level ignores the pointer.
  Stroke({{0, 0}, {0, 1}});
  EXPECT_EQ(model().triesCount, 5);
  EXPECT_EQ(model().paths[1].size(), 5u);
}

// Progress is shown by the win check; a press that takes a joined pair apart must refresh it even when
// the stroke then goes nowhere (in the middle of the path, or on one of its dots).
TEST_F(TouchDotsCenterTest, APressThatUndoesAJoinShowsTheLowerProgressAtRelease) {
  for (const std::pair<int, int>& press : {std::pair{2, 0}, std::pair{4, 0}}) {
    Start(0);
    hub.progress.clear();
    StrokeRow(0, 0, 4);
    Stroke({press});
    EXPECT_EQ(model().linkedVorkets[1], 0) << press.first;
    EXPECT_EQ(hub.progress, (std::vector<int32_t>{50, 0})) << press.first;
    EXPECT_EQ(hub.finishes, 0);
  }
}

TEST_F(TouchDotsCenterTest, AStrokeHeldWhenTheLevelIsLeftDoesNotSwallowTheNextLevelsFirstPress) {
  Start(0);
  center->OnMouseDownNew(test::CellCentre(0, 0, 5));
  center->OnMouseOverNew(test::CellCentre(1, 0, 5));  // the release goes to a menu, never to the board
  Start(2);
  StrokeRow(1, 0, 4);
  EXPECT_EQ(model().linkedVorkets[2], 1);
  EXPECT_EQ(model().triesCount, 1);
}

TEST_F(TouchDotsCenterTest, ThePointerGridIsWhereTheBuiltBoardsCellsLie) {
  EXPECT_FALSE(center->PointerGrid()) << "no board built yet";
  Start(0);
  const std::optional<BoardPointerGrid> grid = center->PointerGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->cells, 5);
  // Near every corner of every cell, a quarter cell inside, the board picks that cell.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y)
      for (const float fx : {0.25f, 0.75f})
        for (const float fy : {0.25f, 0.75f}) {
          const platform::Vec2 p{grid->origin.x + grid->cellSize.x * (static_cast<float>(x) + fx),
                                 grid->origin.y + grid->cellSize.y * (static_cast<float>(y) + fy)};
          EXPECT_EQ(PickBoardCell(p), (BoardCell{x, y})) << x << "," << y << " at " << fx << "," << fy;
        }
  linkDot().ClearData();
  EXPECT_FALSE(center->PointerGrid()) << "the board's cells are put away";
}

// The same board with an audio manager whose clips carry names: the connect sound "connect", the simple
// draw sound "draw", and the notes "c<colour>n<index>" of each colour's instrument.
class TouchDotsCenterSoundsTest : public TouchDotsCenterTest {
 protected:
  void SetUp() override {
    TouchDotsCenterTest::SetUp();
    SaveStore::soundEnabled = true;
    auto clip = [](const std::string& name) {
      return platform::MakeClip(name, platform::AudioMixer::kDefaultSampleRate, std::vector<float>(44100, 0.1f));
    };
    // Outlives the engine, whose sources feed it until they are destroyed.
    static platform::AudioMixer mixer;
    platform::GameObject& root = engine.activeScene().CreateObject("AudioManager");
    audio = &root.AddComponent<AudioManager>();
    audio->audioMixer = &mixer;
    audio->inGameSoundsASource = &root.CreateChild("inGame").AddComponent<platform::AudioSource>(mixer);
    audio->inGameConnectedDotsSimple = clip("connect");
    audio->inGameDrawMusicClip = clip("draw");
    for (int colour = 1; colour <= 16; ++colour)
      for (int i = 0; i < 8; ++i)
        audio->inGameInstrumentColorIdAClips[static_cast<std::size_t>(colour - 1)].push_back(
            clip("c" + std::to_string(colour) + "n" + std::to_string(i)));
    audio->audioSourcesParrent = &root.CreateChild("AudioSources");
    platform::GameObject& player = root.CreateChild("TonePlayer");
    auto& source = player.AddComponent<platform::AudioSource>(mixer);
    source.playOnAwake = true;
    player.AddComponent<SoundDeactivator>().myAudioSource = &source;
    player.SetActive(false);
    audio->tonePlayerTemplate = &player;
    Step();
  }
  void TearDown() override {
    SaveStore::simpleSounds = false;
    TouchDotsCenterTest::TearDown();
  }
  std::vector<std::string> OneShots() const {
    std::vector<std::string> names;
    for (const auto& c : audio->inGameSoundsASource->oneShotClips()) names.push_back(c->name());
    return names;
  }
  std::string NewestTone() const {
    if (audio->toneQueue.empty()) return "";
    return audio->toneQueue.back()->GetComponent<platform::AudioSource>()->clip()->name();
  }

  AudioManager* audio = nullptr;
};

TEST_F(TouchDotsCenterSoundsTest, AJoinPlaysTheConnectSoundAndTheToneUnlessSoundsAreSimple) {
  struct Case {
    bool simple;
    std::vector<std::string> oneShots;
    std::string lastTone;
  };
  const Case cases[] = {
      {false, {"connect"}, "c1n4"},
      {true, {"draw", "draw", "draw", "draw", "connect"}, ""},
  };
  for (const Case& c : cases) {
    SaveStore::simpleSounds = c.simple;
    audio->inGameSoundsASource->Stop();
    Start(0);
    center->OnMouseDownNew(test::CellCentre(0, 0, 5));
    EXPECT_EQ(NewestTone(), c.simple ? "" : "c1n0") << "the dot's own note, simple " << c.simple;
    for (int x = 1; x <= 4; ++x) center->OnMouseOverNew(test::CellCentre(x, 0, 5));
    EXPECT_EQ(OneShots(), c.oneShots) << "simple " << c.simple;
    EXPECT_EQ(NewestTone(), c.lastTone) << "simple " << c.simple;
    center->OnMouseUpNew();
    EXPECT_TRUE(audio->toneQueue.empty()) << "the release resets the tone queue";
  }
}

TEST_F(TouchDotsCenterSoundsTest, TheNoteFollowsThePathsLengthBackAndForth) {
  SaveStore::simpleSounds = false;
  Start(0);
  center->OnMouseDownNew(test::CellCentre(0, 2, 5));
  std::vector<std::string> heard{NewestTone()};
  for (int x : {1, 2, 3, 2, 1}) {
    center->OnMouseOverNew(test::CellCentre(x, 2, 5));
    heard.push_back(NewestTone());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"c2n0", "c2n1", "c2n2", "c2n3", "c2n2", "c2n1"}));
  center->OnMouseUpNew();
  // Pressing the middle of the path cuts it back and plays the note of its new end.
  center->OnMouseDownNew(test::CellCentre(0, 2, 5));
  for (int x : {1, 2, 3}) center->OnMouseOverNew(test::CellCentre(x, 2, 5));
  center->OnMouseUpNew();
  center->OnMouseDownNew(test::CellCentre(2, 2, 5));
  EXPECT_EQ(NewestTone(), "c2n2");
  EXPECT_TRUE(OneShots().empty());
  center->OnMouseUpNew();
}

}  // namespace
}  // namespace tonepath
