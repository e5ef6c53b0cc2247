/*
 * Exercises the key-value store on real files: round trips, damaged files, failing saves, a second
 * instance, links, odd file types and repeated keys. The fixture gives each test a folder of its
 * own, and tests reopen the store or read the raw file to see what reached the disk. A store holds
 * its folder while it is open, so inner scopes close one before the next has to write. Messages on
 * stderr are captured and counted, because the store must report a problem in one line without
 * showing stored values. Cases that could block, need another user or change process limits run in
 * a forked child that returns its findings as text.
 */
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ChildRun.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonNode.h"
#include "platform/store/DataFolder.h"

namespace {

using platform::PlayerPrefs;

// Binary, so line ends and zero bytes come back as stored. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// What a piece of the test wrote on stderr.
std::string Said(const std::function<void()>& step) {
  ::testing::internal::CaptureStderr();
  // Captures cannot be nested in one process, so a step must not call Said again or start a
  // capture of its own.
  step();
  return ::testing::internal::GetCapturedStderr();
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Counts line ends, not lines: text without a final newline adds nothing, so a prefix such as "not
// saved|" put before a message leaves the count as it was.
long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Bare names, sorted because a directory is listed in no particular order. Comparing the whole
// list also shows up leftover temporary or set-aside files.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

using tonepath::test::nobody;
using tonepath::test::RunInChild;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id make the folder unique, so two runs at the same time do
    // not share a store. It is emptied first in case an earlier process with the same id left one
    // behind.
    folder_ = std::filesystem::path(::testing::TempDir()) / (std::string("tonepath_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = folder_ / PlayerPrefs::fileName;
  }
  void TearDown() override {
    // A test may have taken the owner's write permission away, and may have ended early at a
    // failed assertion. Without it an ordinary user could not delete the folder's contents.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReopen) {
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::NoFile);
    prefs.SetString("DataS", "abc+/=");
    prefs.SetString("DataCL7", "{\"r\":5,\"l\":[\"\\u00e9\"]}\r\n");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
  }
  PlayerPrefs prefs(file_);
  EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(prefs.GetString("DataS"), "abc+/=");
  EXPECT_EQ(prefs.GetString("DataCL7"), "{\"r\":5,\"l\":[\"\\u00e9\"]}\r\n");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, TheFileIsTheJsonLibrarysOwnText) {
  // The lengths are given because a plain literal would end at its first zero byte: "controls" and
  // the zero make 9 bytes, and the value beside it has 9 as well.
  const std::map<std::string, std::string> values = {
      {"plain", "U2FsdGVkX1+abc/="},
      {"quote \" and \\", "quote \" and \\ and /"},
      {std::string("controls\0", 9), std::string("\0\x01\x1f\x7f\b\f\n\r\t", 9)},
      {"caf\xc3\xa9", "\xe2\x99\xaa notes"},
      {"broken", "bad \xff utf-8"},
      {"", ""},
  };
  platform::JsonNode expected = platform::JsonNode::MakeObject();
  {
    PlayerPrefs prefs(file_);
    // The map hands out its keys in sorted order and both sides are filled in that order, so the
    // byte comparison below does not depend on whether an object sorts its keys or keeps them as
    // they came.
    for (const auto& [key, value] : values) {
      prefs.SetString(key, value);
      expected.Set(key, platform::JsonNode::MakeString(value));
    }
    ASSERT_TRUE(prefs.Save());
  }
  EXPECT_EQ(ReadFile(file_), expected.ToCompact());
  PlayerPrefs prefs(file_);
  for (const auto& [key, value] : values) {
    // Bytes that are no UTF-8 are written as the replacement character, as the library does.
    EXPECT_EQ(prefs.GetString(key), key == "broken" ? "bad \xef\xbf\xbd utf-8" : value) << key;
  }
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
  PlayerPrefs first(file_);
  first.SetString("k", "v");
  // Opened while the first store is still alive with its change in memory, so the missing key
  // shows that SetString alone writes nothing.
  PlayerPrefs second(file_);
  EXPECT_FALSE(second.HasKey("k"));
}

TEST_F(PlayerPrefsTest, InterruptedSaveKeepsThePreviousContents) {
  {
    PlayerPrefs prefs(file_);
    prefs.SetString("DataC", "old");
    ASSERT_TRUE(prefs.Save());
  }
  const std::string before = ReadFile(file_);

  // A crash mid-save leaves a half-written temporary file beside the store (under an older build's fixed
  // name, or a name of its own): it is never read, and the next run clears it away.
  WriteFile(folder_ / "prefs.json.tmp", "{\"DataC\":\"ne");
  WriteFile(folder_ / "prefs.json.tmp.Ab12Cd", "{\"DataC\":\"ne");
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.GetString("DataC"), "old");
  }
  EXPECT_EQ(ReadFile(file_), before);
  // Both leftovers are gone although this run never called Save: opening the store is enough to
  // clear them.
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"prefs.json"});

  // Whatever stands where a temporary file was once made is no obstacle: each save makes a name of its
  // own. (A save that cannot finish is in AFailedSaveIsSaidOnceAndKeepsTheOldStore.)
  std::filesystem::create_directory(folder_ / "prefs.json.tmp");
  {
    PlayerPrefs prefs(file_);
    prefs.SetString("DataC", "new");
    EXPECT_TRUE(prefs.Save());
  }
  EXPECT_EQ(PlayerPrefs(file_).GetString("DataC"), "new");
  // The directory outlives two openings and a save, so the clearing of leftovers does not extend
  // to a directory under that name.
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, DamagedFilesAreSetAsideNeverOverwritten) {
  const char* damaged[] = {"{\"DataC\":\"trunc", "[\"not\",\"an\",\"object\"]", "{\"DataC\":5}", "\x00\x01garbage"};
  // The rounds share one folder, so the files set aside pile up: round 0 expects
  // prefs.json.damaged, round 1 prefs.json.damaged.1, round 2 prefs.json.damaged.2.
  int round = 0;
  for (const char* text : damaged) {
    WriteFile(file_, text);
    ::testing::internal::CaptureStderr();
    PlayerPrefs prefs(file_);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedSetAside) << text;
    // One line naming both files for a maintainer, and nothing of what the file held.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(file_.string()), std::string::npos) << said;
    EXPECT_NE(said.find(prefs.setAsidePath().string()), std::string::npos) << said;
    EXPECT_EQ(said.find("DataC"), std::string::npos) << said;
    EXPECT_EQ(said.find("garbage"), std::string::npos) << said;
    EXPECT_FALSE(prefs.HasKey("DataC"));
    ASSERT_FALSE(prefs.setAsidePath().empty());
    EXPECT_EQ(ReadFile(prefs.setAsidePath()), text);
    // Each damaged file gets its own name, so an earlier one is not replaced.
    const std::string expected = round == 0 ? "prefs.json.damaged" : "prefs.json.damaged." + std::to_string(round);
    EXPECT_EQ(prefs.setAsidePath().filename(), expected);
    prefs.SetString("fresh", "1");
    // Once the damaged file has been moved away the store's name is free, so saving works again.
    // The file this leaves is overwritten by the next round's damaged text.
    EXPECT_TRUE(prefs.Save());
    ++round;
  }
}

TEST_F(PlayerPrefsTest, DamagedFileThatCannotBeSetAsideIsNotOverwritten) {
  // A store whose name leaves no room for the set-aside suffix: no one, root included, can rename it.
  const std::filesystem::path longName = folder_ / std::string(250, 'p');
  // The 250 characters fit the 255 bytes that common Linux file systems allow for a name. With the
  // 8 of ".damaged" it would be 258, so the rename fails whoever asks for it.
  WriteFile(longName, "{broken");
  {
    ::testing::internal::CaptureStderr();
    PlayerPrefs prefs(longName);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedKept);
    EXPECT_NE(said.find(longName.string()), std::string::npos) << said;
    EXPECT_EQ(said.find("broken"), std::string::npos) << said;
    prefs.SetString("DataS", "fresh");
    // The damaged file still stands under the store's own name, so a save would destroy the only
    // copy. The store has to refuse for as long as it is open.
    EXPECT_FALSE(prefs.Save());
  }
  EXPECT_EQ(ReadFile(longName), "{broken");

  // A folder the player may not write to. Root writes anywhere, so only other users see this one.
  if (::geteuid() == 0) return;
  WriteFile(file_, "{broken");
  // Read and execute still let the owner list the folder and open the file, but renaming or
  // creating an entry needs write permission on the folder itself.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  {
    PlayerPrefs prefs(file_);
    EXPECT_EQ(prefs.loadResult(), PlayerPrefs::LoadResult::DamagedKept);
    EXPECT_FALSE(prefs.Save());
  }
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFile(file_), "{broken");
}

TEST_F(PlayerPrefsTest, SharedStoreLivesInTheDataFolder) {
  // Only folder_ exists at this point. The save has to work with "nested" not yet made.
  platform::DataFolder::SetOverride(folder_ / "nested");
  PlayerPrefs::ResetShared();
  PlayerPrefs::Shared().SetString("musicOn", "1");
  EXPECT_TRUE(PlayerPrefs::SaveShared());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "nested" / "prefs.json"));
  // Dropping the shared store before reading makes the value come from the file and not from
  // memory.
  PlayerPrefs::ResetShared();
  EXPECT_EQ(PlayerPrefs::Shared().GetString("musicOn"), "1");
  PlayerPrefs::ResetShared();
  // The override and the shared store belong to the whole process. Left set, they would point
  // later tests at a folder that TearDown has deleted.
  platform::DataFolder::SetOverride({});
}

TEST_F(PlayerPrefsTest, AnOrderlyQuitSavesTheSharedStore) {
  platform::Application::SetPersistentDataPath((folder_ / "app").string());
  PlayerPrefs::ResetShared();
  {
    platform::Engine engine;
    engine.Step(1.0f / 30.0f);
    PlayerPrefs::Shared().SetString("DataS", "stored during the run");
    // Neither setting the value nor the frame before it has written a file, so the contents found
    // after Shutdown can only come from the quit.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "app" / "prefs.json"));
    engine.Shutdown();
  }
  EXPECT_EQ(PlayerPrefs(folder_ / "app" / "prefs.json").GetString("DataS"), "stored during the run");
  PlayerPrefs::ResetShared();
  platform::Application::SetPersistentDataPath({});
}

TEST_F(PlayerPrefsTest, ASecondInstanceOnTheFolderReadsButNeverWrites) {
  // Held by pointer so the test can choose when each instance closes, which is what frees the
  // folder.
  auto first = std::make_unique<PlayerPrefs>(file_);
  first->SetString("DataC", "first");
  ASSERT_TRUE(first->Save());

  std::unique_ptr<PlayerPrefs> second;
  const std::string said = Said([&] { second = std::make_unique<PlayerPrefs>(file_); });
  EXPECT_EQ(Lines(said), 1) << said;
  EXPECT_TRUE(Contains(said, folder_.string())) << said;
  EXPECT_EQ(second->GetString("DataC"), "first");
  second->SetString("DataC", "second");
  // Refused without a word more: the reason was given when it opened.
  EXPECT_EQ(Said([&] { EXPECT_FALSE(second->Save()); }), "");

  // Another process on the folder is held off the same way.
  const std::string child = RunInChild([&] {
    // The answer travels in a variable of its own, since Said returns only what was written on
    // stderr. The child's message is dropped here, and only "saved" or "refused" goes back to the
    // parent.
    std::string result;
    Said([&] {
      PlayerPrefs other(file_);
      other.SetString("DataC", "child");
      result = other.Save() ? "saved" : "refused";
    });
    return result;
  });
  EXPECT_EQ(child, "refused");

  // The refused attempts must not have cost the first instance its hold on the folder: it can
  // still save.
  first->SetString("DataS", "later");
  EXPECT_TRUE(first->Save());
  second.reset();
  first.reset();
  PlayerPrefs next(file_);
  // Still "first": neither "second" nor "child" reached the disk, although both were set in a
  // store on this file.
  EXPECT_EQ(next.GetString("DataC"), "first");
  EXPECT_EQ(next.GetString("DataS"), "later");
  // Once the first has closed, the folder is free again.
  next.SetString("DataC", "next");
  EXPECT_TRUE(next.Save());
}

TEST_F(PlayerPrefsTest, SavingNeverWritesThroughALink) {
  const std::filesystem::path outside = folder_ / "outside";
  std::filesystem::create_directory(outside);
  const std::filesystem::path victim = outside / "victim";
  WriteFile(victim, "not the game's");
  std::filesystem::permissions(victim, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A link planted where a temporary file was once made: before the game starts (the start clears such
  // leftovers), and while it runs, after its start.
  const std::filesystem::path planted = folder_ / "prefs.json.tmp";
  // In the first round the link is there before the store opens; in the second it appears between
  // opening and saving, when the clearing at the start can no longer help.
  for (const bool whileRunning : {false, true}) {
    if (!whileRunning) std::filesystem::create_symlink(victim, planted);
    {
      PlayerPrefs prefs(file_);
      if (whileRunning) std::filesystem::create_symlink(victim, planted);
      prefs.SetString("DataC", "progress");
      EXPECT_TRUE(prefs.Save()) << whileRunning;
    }
    EXPECT_EQ(ReadFile(victim), "not the game's") << whileRunning;
    // symlink_status looks at the entry itself. A plain status would follow a link and report a
    // regular file even if the store's name had become one.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file_))) << whileRunning;
    EXPECT_EQ(PlayerPrefs(file_).GetString("DataC"), "progress") << whileRunning;
    // Takes away the link, not its target. If the store has already cleared it, remove just
    // returns false.
    std::filesystem::remove(planted);
  }

  // A link in the store's own place is neither read through nor replaced.
  std::filesystem::remove(file_);
  // The target now holds a valid store, so a store that followed the link would find DataC. Its
  // absence below shows the link was not read through.
  WriteFile(victim, "{\"DataC\":\"outside\"}");
  std::filesystem::create_symlink(victim, file_);
  {
    std::unique_ptr<PlayerPrefs> prefs;
    const std::string said = Said([&] { prefs = std::make_unique<PlayerPrefs>(file_); });
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_TRUE(Contains(said, file_.string())) << said;
    EXPECT_FALSE(prefs->HasKey("DataC"));
    prefs->SetString("DataC", "progress");
    EXPECT_FALSE(prefs->Save());
  }
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(std::filesystem::read_symlink(file_), victim);
  EXPECT_EQ(ReadFile(victim), "{\"DataC\":\"outside\"}");
}

// For each kind of entry the store must open without blocking, refuse to save, say so in one line
// naming the file, and leave the entry as it was. The directory holds an inner one, so it also
// shows if its contents were touched.
TEST_F(PlayerPrefsTest, AnEntryThatIsNoFileIsLeftInPlaceUnopened) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::function<bool(const std::filesystem::path&)> stillThere;
  };
  const Case cases[] = {
      {"a directory", [](const auto& at) { std::filesystem::create_directories(at / "inner"); },
       [](const auto& at) { return std::filesystem::is_directory(at / "inner"); }},
      {"a named pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       [](const auto& at) { return std::filesystem::is_fifo(at); }},
  };
  for (const Case& c : cases) {
    c.make(file_);
    // In a child: the store could block in open or end the program, and the test must still report.
    const std::string report = RunInChild(
        [&] {
          std::string said, saved;
          said = Said([&] {
            PlayerPrefs prefs(file_);
            prefs.SetString("DataC", "progress");
            saved = prefs.Save() ? "saved" : "not saved";
          });
          return saved + "|" + said;
        },
        std::nullopt, 10);
    // A store that blocks on the pipe is ended by the 10-second alarm and the report becomes
    // "killed by signal 14", which fails here instead of hanging the suite.
    EXPECT_TRUE(report.starts_with("not saved|")) << c.what << ": " << report;
    EXPECT_TRUE(Contains(report, file_.string())) << c.what << ": " << report;
    EXPECT_EQ(Lines(report), 1) << c.what << ": " << report;
    EXPECT_TRUE(c.stillThere(file_)) << c.what;
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"prefs.json"}) << c.what;
    std::filesystem::remove_all(file_);
  }
}

TEST_F(PlayerPrefsTest, AFailedSaveIsSaidOnceAndKeepsTheOldStore) {
  {
    PlayerPrefs prefs(file_);
    prefs.SetString("DataC", "old");
    ASSERT_TRUE(prefs.Save());
  }
  // Readable by everyone, so the run as another user can still open the store and only its saves
  // fail.
  std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                          std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  const std::string before = ReadFile(file_);
  const bool root = ::geteuid() == 0;

  // One way to make a save fail. The parent calls breakFolder, the child opens the store, calls
  // breakSave and saves twice, and the parent then calls mend. The message must contain the
  // system's text for the errno in reason.
  struct Case {
    const char* what;
    std::optional<uid_t> user;          // who runs the store
    std::function<void()> breakFolder;  // in the parent, before the run
    std::function<void()> breakSave;    // in the run, after the store is open
    int reason;
    std::function<void()> mend;
  };
  const auto readOnly = [&] {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  };
  const auto writable = [&] { std::filesystem::permissions(folder_, std::filesystem::perms::owner_all); };
  const std::string large(64 << 10, 'x');
  const Case cases[] = {
      {"a full disk", std::nullopt, [] {},
       [] {
         ::signal(SIGXFSZ, SIG_IGN);
         // The 64 KiB value cannot fit under a limit of 16 KiB per file. Going over it normally
         // kills the process with SIGXFSZ; with the signal ignored, write fails with EFBIG
         // instead. The limit ends with the child, so there is nothing to mend.
         const rlimit limit{16 << 10, 16 << 10};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       EFBIG, [] {}},
      {"a directory in the store's place", std::nullopt, [] {},
       [&] {
         // The old store is moved aside and a directory takes its name, so a finished temporary
         // file cannot be renamed over it. mend moves the old store back before its contents are
         // compared.
         std::filesystem::rename(file_, folder_ / "kept");
         std::filesystem::create_directory(file_);
       },
       EISDIR,
       [&] {
         std::filesystem::remove(file_);
         std::filesystem::rename(folder_ / "kept", file_);
       }},
      // Root writes into any folder: a folder of root's own that others may only read shows the same.
      {"a read-only folder", root ? std::optional<uid_t>(nobody) : std::nullopt,
       root ? std::function<void()>([] {}) : readOnly, [] {}, EACCES, writable},
  };
  for (const Case& c : cases) {
    c.breakFolder();
    const std::string report = RunInChild(
        [&] {
          std::unique_ptr<PlayerPrefs> prefs;
          // Captured apart from the saves: the report has to begin with "|", which shows that
          // opening the store said nothing and the one line came from saving.
          const std::string opening = Said([&] { prefs = std::make_unique<PlayerPrefs>(file_); });
          c.breakSave();
          prefs->SetString("DataC", large);
          std::string saves;
          const std::string said = Said([&] {
            saves += prefs->Save() ? "saved " : "not saved ";
            // The second attempt fails as well but must stay silent, so the report holds a single
            // line end for two failed saves.
            saves += prefs->Save() ? "saved" : "not saved";
          });
          return opening + "|" + saves + "|" + said;
        },
        c.user);
    // Runs before the skip below, so the folder is put right even when the child could not change
    // its user.
    c.mend();
    if (report.starts_with("cannot become user"))
      GTEST_SKIP() << report << ": the read-only folder needs a user who is not root";
    EXPECT_TRUE(report.starts_with("|not saved not saved|")) << c.what << ": " << report;
    EXPECT_EQ(Lines(report), 1) << c.what << ": " << report;
    EXPECT_TRUE(Contains(report, folder_.string())) << c.what << ": " << report;
    EXPECT_TRUE(Contains(report, std::strerror(c.reason))) << c.what << ": " << report;
    EXPECT_EQ(ReadFile(file_), before) << c.what;
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"prefs.json"}) << c.what;
  }
}

TEST_F(PlayerPrefsTest, EveryValueOfARepeatedKeyIsKept) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> kept;  // the store as it is saved again
    bool said;
  };
  // The last value of a repeated key keeps the key, and earlier ones move to spare names. In the
  // second case a, b and c under DataC become DataC = c, DataC.unread = a and DataC.unread.1 = b.
  // In the third, DataC.unread already holds x, so a goes to DataC.unread.1. In the fourth it
  // already holds a, so no further copy is made, though the line is still written. Equal values
  // lose nothing and are passed over in silence.
  const Case cases[] = {
      {R"({"DataC":"good","DataC":"damaged"})", {{"DataC", "damaged"}, {"DataC.unread", "good"}}, true},
      {R"({"DataC":"a","DataS":"s","DataC":"b","DataC":"c"})",
       {{"DataC", "c"}, {"DataC.unread", "a"}, {"DataC.unread.1", "b"}, {"DataS", "s"}},
       true},
      {R"({"DataC":"a","DataC.unread":"x","DataC":"b"})",
       {{"DataC", "b"}, {"DataC.unread", "x"}, {"DataC.unread.1", "a"}},
       true},
      {R"({"DataC":"a","DataC.unread":"a","DataC":"b"})", {{"DataC", "b"}, {"DataC.unread", "a"}}, true},
      {R"({"DataC":"same","DataC":"same"})", {{"DataC", "same"}}, false},
  };
  for (const Case& c : cases) {
    WriteFile(file_, c.text);
    {
      std::unique_ptr<PlayerPrefs> prefs;
      const std::string said = Said([&] { prefs = std::make_unique<PlayerPrefs>(file_); });
      EXPECT_EQ(Lines(said), c.said ? 1 : 0) << c.text << ": " << said;
      if (c.said) {
        EXPECT_TRUE(Contains(said, file_.string())) << said;
      }
      EXPECT_FALSE(Contains(said, "good") || Contains(said, "damaged\"")) << said;
      EXPECT_EQ(prefs->loadResult(), PlayerPrefs::LoadResult::Loaded) << c.text;
      ASSERT_TRUE(prefs->Save());
    }
    const auto saved = platform::JsonNode::Parse(ReadFile(file_));
    ASSERT_TRUE(saved) << c.text;
    // A list of pairs, not a map: it compares the order of the keys too, and a key written twice
    // would show.
    std::vector<std::pair<std::string, std::string>> stored;
    for (std::size_t i = 0; i < saved->Keys().size(); ++i)
      stored.emplace_back(saved->Keys()[i], saved->Items()[i].AsText());
    EXPECT_EQ(stored, c.kept) << c.text;
    // Saved again, the store reads back as it is, with nothing more to say.
    EXPECT_EQ(Said([&] { PlayerPrefs again(file_); }), "") << c.text;
  }
}

TEST_F(PlayerPrefsTest, AStoreTheUserMayNotReadIsLeftUntouched) {
  WriteFile(file_, "{\"DataC\":\"someone else's\"}");
  std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The folder lets the store's user do anything but read the file, so nothing else can explain the result.
  std::filesystem::permissions(folder_, std::filesystem::perms::all);
  const bool root = ::geteuid() == 0;
  // Root's file with owner-only rights is already closed to the other user the child becomes. An
  // ordinary user owns the file, so the owner's own rights have to go.
  if (!root) std::filesystem::permissions(file_, std::filesystem::perms::none);
  struct stat owner {};
  ASSERT_EQ(::stat(file_.c_str(), &owner), 0);

  const std::string report = RunInChild(
      [&] {
        std::string saved;
        const std::string said = Said([&] {
          PlayerPrefs prefs(file_);
          // "read " would come first if the store had got at the value, so the check for "not
          // saved|" at the start covers both reading and saving.
          saved = prefs.HasKey("DataC") ? "read " : "";
          prefs.SetString("DataC", "mine");
          saved += prefs.Save() ? "saved" : "not saved";
        });
        return saved + "|" + said;
      },
      root ? std::optional<uid_t>(nobody) : std::nullopt);
  if (report.starts_with("cannot become user"))
    GTEST_SKIP() << report << ": an unreadable store needs a user who is not root";
  EXPECT_TRUE(report.starts_with("not saved|")) << report;
  EXPECT_EQ(Lines(report), 1) << report;
  EXPECT_TRUE(Contains(report, file_.string())) << report;
  EXPECT_TRUE(Contains(report, std::strerror(EACCES))) << report;
  // The owner needs the read permission back before the contents can be compared. Changing it
  // alters neither the owner nor the inode checked below.
  if (!root) std::filesystem::permissions(file_, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadFile(file_), "{\"DataC\":\"someone else's\"}");
  struct stat after {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, owner.st_uid);
  // The same inode means the file was not replaced, not even by a new one with equal contents,
  // which the text comparison alone would miss.
  EXPECT_EQ(after.st_ino, owner.st_ino);
  EXPECT_EQ(Entries(folder_), std::vector<std::string>{"prefs.json"});
}

}  // namespace
