/*
 * Checks how AudioManager turns steps along a path into notes and how it shares those notes among
 * a pool of reusable players. PlayInstrumentTone picks a clip, takes a hidden player or adds one,
 * and puts it at the back of toneQueue; tones pushed out of the queue are faded by their
 * SoundDeactivator. The tests run frames to move time on, then compare the queue, the pool's
 * children and the fade flags.
 */
#include <algorithm>

#include "AudioTestRig.h"

namespace tonepath::testing {
namespace {

TEST(NoteWalkTest, NotesRiseToTheTopAndComeBackDown) {
  struct Case {
    int step;
    int notes;
    int index;
  };
  // The walk goes up and back without repeating an end, so its period is 2 * notes - 2. With 8
  // notes that is 14: step 8 gives 14 - 8 = 6 and step 21 gives 21 - 14 = 7. One note would make
  // the period 0, so it needs an answer of its own, as do no notes (-1) and a negative step (0).
  const Case cases[] = {
      {0, 8, 0}, {6, 8, 6}, {7, 8, 7}, {8, 8, 6}, {13, 8, 1}, {14, 8, 0}, {15, 8, 1}, {21, 8, 7},
      {0, 2, 0}, {1, 2, 1}, {2, 2, 0}, {3, 2, 1},
      // Mended: one note (no walk), no notes, a negative step.
      {0, 1, 0}, {5, 1, 0}, {3, 0, -1}, {-3, 8, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AudioManager::NoteIndex(c.step, c.notes), c.index) << c.step << " of " << c.notes;
}

// Active and queued are separate states of a player. One that is fading out is still active but
// has left toneQueue; one whose note ended by itself is hidden yet may still be queued.
class TonesTest : public AudioRigTest {
 protected:
  std::vector<platform::GameObject*> Players() const {
    std::vector<platform::GameObject*> players;
    for (const auto& child : manager->audioSourcesParrent->children()) players.push_back(child.get());
    return players;
  }
  int ActivePlayers() const {
    const auto players = Players();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](auto* p) { return p->activeSelf(); }));
  }
  static SoundDeactivator& Fader(platform::GameObject* player) { return *player->GetComponent<SoundDeactivator>(); }
  static platform::AudioSource& Source(platform::GameObject* player) { return *player->GetComponent<platform::AudioSource>(); }
  // The player the last tone went to: the newest in the queue.
  platform::GameObject* Newest() const { return manager->toneQueue.back(); }
  std::string NoteName(int colour, int index) const { return "c" + std::to_string(colour) + "n" + std::to_string(index); }
};

TEST_F(TonesTest, PoolHoldsTenPlayersFromTheStart) {
  EXPECT_EQ(Players().size(), 10u);
  EXPECT_EQ(ActivePlayers(), 0);
}

TEST_F(TonesTest, LongPathPlaysAMelodyThatRisesAndFalls) {
  std::vector<int> heard;
  for (int step = 0; step <= 20; ++step) {
    manager->PlayInstrumentTone(3, step);
    const std::string& name = Source(Newest()).clip()->name();
    heard.push_back(name.back() - '0');
    Frames(1);
  }
  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(Source(Newest()).clip()->name(), NoteName(3, 6));
}

TEST_F(TonesTest, NewToneFadesOutThePreviousOne) {
  manager->PlayInstrumentTone(1, 0);
  platform::GameObject* first = Newest();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(Fader(first).fadingIn);
  EXPECT_EQ(Source(first).volume(), 0.0f);
  EXPECT_TRUE(Source(first).isPlaying());
  manager->PlayInstrumentTone(1, 1);
  platform::GameObject* second = Newest();
  EXPECT_NE(second, first);
  EXPECT_TRUE(Fader(first).fadingOut);
  manager->PlayInstrumentTone(1, 2);
  platform::GameObject* third = Newest();
  EXPECT_TRUE(Fader(second).fadingOut);
  EXPECT_FALSE(Fader(third).fadingOut);
  EXPECT_EQ(manager->toneQueue, (std::deque<platform::GameObject*>{third}));
  // The two faded players still count as active, because a fade needs frames to finish and hide
  // its player.
  EXPECT_EQ(ActivePlayers(), 3);
}

TEST_F(TonesTest, ColourFourKeepsTwoNotesSounding) {
  manager->PlayInstrumentTone(4, 0);
  platform::GameObject* first = Newest();
  manager->PlayInstrumentTone(4, 1);
  platform::GameObject* second = Newest();
  // Colour 4 may keep two tones in the queue, so the second leaves the first alone and the third
  // pushes out only the oldest.
  EXPECT_FALSE(Fader(first).fadingOut);
  manager->PlayInstrumentTone(4, 2);
  platform::GameObject* third = Newest();
  EXPECT_TRUE(Fader(first).fadingOut);
  EXPECT_FALSE(Fader(second).fadingOut);
  EXPECT_EQ(manager->toneQueue, (std::deque<platform::GameObject*>{second, third}));
}

TEST_F(TonesTest, FadeInTakesFiveFramesAndFadeOutHidesThePlayerAfterIt) {
  manager->PlayInstrumentTone(2, 0);
  platform::GameObject* player = Newest();
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (float volume : expected) {
    Frames(1);
    EXPECT_NEAR(Source(player).volume(), volume, 1e-6f);
  }
  // Volume climbs by 0.2 a frame and reaches 1.0 in the fifth, but the flag is cleared only in the
  // sixth. The fade-out has the same extra frame: volume 0 in the fifth, hidden in the sixth.
  EXPECT_TRUE(Fader(player).fadingIn);
  Frames(1);
  EXPECT_FALSE(Fader(player).fadingIn);

  Fader(player).StopAudioWithoutClickingNoise();
  Frames(5);
  EXPECT_EQ(Source(player).volume(), 0.0f);
  EXPECT_TRUE(player->activeSelf());
  Frames(1);
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(Source(player).hasSound());
  EXPECT_FALSE(Fader(player).fadingOut);
}

TEST_F(TonesTest, NoteThatEndsDuringItsFadeInIsHiddenAtOnce) {
  auto& notes = manager->inGameInstrumentColorIdAClips[0];
  notes = {TestClip("short", 0.04f), TestClip("short2", 0.04f)};
  manager->PlayInstrumentTone(1, 0);
  platform::GameObject* player = Newest();
  Frames(2);  // the mixer has played the 40 ms clip out by the end of the second frame...
  EXPECT_TRUE(player->activeSelf());
  EXPECT_LT(Source(player).volume(), 1.0f);
  Frames(1);  // ...and the third frame's fade step sees it and hides the player mid fade-in
  EXPECT_FALSE(player->activeSelf());
  EXPECT_FALSE(Fader(player).fadingIn);
}

TEST_F(TonesTest, ResetQueueLetsThePreviousNotePlayOut) {
  manager->PlayInstrumentTone(1, 0);
  platform::GameObject* first = Newest();
  manager->ResetInstrumentsQueue();
  EXPECT_TRUE(manager->toneQueue.empty());
  manager->PlayInstrumentTone(1, 1);
  EXPECT_FALSE(Fader(first).fadingOut);
  // A fade-out hides its player by the sixth frame, so one still active after ten was not faded.
  Frames(10);
  EXPECT_TRUE(first->activeSelf());
  Frames(25);  // the 1 s note ends
  EXPECT_FALSE(first->activeSelf());
}

TEST_F(TonesTest, SoundOffBadColoursAndMissingNotesTakeNoPlayer) {
  SaveStore::soundEnabled = false;
  manager->PlayInstrumentTone(1, 0);
  // Sound goes back on so that the calls below are turned down for their colour or empty note
  // list, not for the switch. Valid colours are 1 to 16, and index 5 holds colour 6.
  SaveStore::soundEnabled = true;
  for (int colour : {0, 17, -1}) manager->PlayInstrumentTone(colour, 0);
  manager->inGameInstrumentColorIdAClips[5].clear();
  manager->PlayInstrumentTone(6, 3);
  EXPECT_EQ(ActivePlayers(), 0);
  EXPECT_TRUE(manager->toneQueue.empty());
  EXPECT_EQ(Players().size(), 10u);
}

TEST_F(TonesTest, SingleNoteInstrumentAndNegativeStepPlayTheirFirstNote) {
  manager->inGameInstrumentColorIdAClips[6] = {TestClip("only", 1.0f)};
  for (int step : {0, 1, 9}) {
    manager->PlayInstrumentTone(7, step);
    EXPECT_EQ(Source(Newest()).clip()->name(), "only");
  }
  manager->PlayInstrumentTone(2, -4);
  EXPECT_EQ(Source(Newest()).clip()->name(), NoteName(2, 0));
}

TEST_F(TonesTest, SimpleSoundsPlayTheDrawSoundForEveryColour) {
  SaveStore::simpleSounds = true;
  // Colour 0 gets no tone in instrument mode but does play here, so simple sounds must not depend
  // on the colour.
  for (int colour : {1, 4, 16, 0}) manager->PlayInstrumentTone(colour, 3);
  const auto shots = manager->inGameSoundsASource->oneShotClips();
  ASSERT_EQ(shots.size(), 4u);
  for (const auto& clip : shots) EXPECT_EQ(clip, manager->inGameDrawMusicClip);
  EXPECT_EQ(ActivePlayers(), 0);
  EXPECT_TRUE(manager->toneQueue.empty());
}

TEST_F(TonesTest, PoolGrowsWhenEveryPlayerIsBusyAndReusesFreedOnes) {
  for (int step = 0; step < 12; ++step) {
    manager->ResetInstrumentsQueue();  // nothing fades: every player stays busy
    manager->PlayInstrumentTone(1, step);
  }
  EXPECT_EQ(Players().size(), 12u);
  EXPECT_EQ(ActivePlayers(), 12);
  Frames(40);  // every 1 s note has ended
  EXPECT_EQ(ActivePlayers(), 0);
  manager->PlayInstrumentTone(1, 0);
  EXPECT_EQ(Players().size(), 12u);
  // All twelve are hidden now, so this pins which one is reused: the first child.
  EXPECT_EQ(Newest(), Players().front());
}

TEST_F(TonesTest, HiddenPlayerStillQueuedIsTakenAgainWithoutFadingItself) {
  manager->PlayInstrumentTone(1, 0);
  platform::GameObject* first = Newest();
  Frames(35);  // ends and hides, but stays in the queue
  ASSERT_FALSE(first->activeSelf());
  ASSERT_EQ(manager->toneQueue.front(), first);
  manager->PlayInstrumentTone(1, 1);
  EXPECT_EQ(Newest(), first);
  // The queue still named this player from its ended note. That old entry has to go before earlier
  // tones are faded, or the new note would fade itself; a size of 1 shows it is not listed twice.
  EXPECT_FALSE(Fader(first).fadingOut);
  EXPECT_EQ(manager->toneQueue.size(), 1u);
  EXPECT_TRUE(first->activeSelf());
}

// Trimming or emptying the pool destroys players; none may stay in the queue of sounding ones, or the
// next tone would fade out a destroyed player.
TEST_F(TonesTest, PlayersThatThePoolDestroysLeaveTheQueue) {
  manager->PlayInstrumentTone(4, 0);
  manager->PlayInstrumentTone(4, 1);
  ASSERT_EQ(manager->toneQueue.size(), 2u);
  platform::GameObject* kept = manager->toneQueue.front();
  manager->TrimPool(*manager->tonePlayerTemplate, 1);
  // Checked before a frame runs, so TrimPool itself must take the player out of the queue; the
  // children are counted only after a frame.
  EXPECT_EQ(manager->toneQueue, (std::deque<platform::GameObject*>{kept}));
  Frames(1);
  EXPECT_EQ(Players().size(), 1u);
  manager->PlayInstrumentTone(4, 2);
  manager->PlayInstrumentTone(4, 3);
  EXPECT_EQ(manager->toneQueue.size(), 2u);

  manager->CleanAllPools();
  EXPECT_TRUE(manager->toneQueue.empty());
  Frames(1);
  EXPECT_TRUE(Players().empty());
  // With no player left, the next tone still gets one, so emptying the pool must spare the
  // template.
  manager->PlayInstrumentTone(4, 4);
  EXPECT_EQ(Players().size(), 1u);
}

}  // namespace
}  // namespace tonepath::testing
