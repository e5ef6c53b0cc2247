// killrun: the crash harness. It runs the built game headless with its scripted session (app/DevSession.h),
// which saves every frame and notes each save, and ends it with SIGKILL at random moments: some while it
// starts, most while the session saves. After every kill it checks the data folder as the next start will
// find it: the store parses as an object of strings with no key twice, and it holds exactly the values of
// the last save the session was told succeeded, or of the save that was under way; nothing else lies in
// the folder but temporaries of that save; the next run removes them and begins from the values the store
// held. Then rounds of two instances on one data folder, ended by SIGTERM together: both quit in order,
// no temporary is left, and every instance that was told its save succeeded finds its values in the store
// (so at most one may have saved). A last orderly run ends it. On a failure it says what, keeps the work
// folder and exits 1.
//
//   killrun GAME WORK [--kills N] [--pairs N] [--seed N]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/json/JsonNode.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, std::string>;
using Clock = std::chrono::steady_clock;

struct Failure {
  std::string what;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of a store file or a session note; none when the file is missing. A file that is no object
// of strings, or holds a key twice, is a failure.
std::optional<Values> ReadValues(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  platform::JsonLimits limits;
  limits.maxBytes = std::size_t{64} << 20;
  limits.keepRepeatedKeys = true;
  std::string error;
  const std::optional<platform::JsonNode> root = platform::JsonNode::Parse(ReadFile(file), &error, limits);
  if (!root || !root->IsObject()) throw Failure{file.string() + " does not parse as an object: " + error};
  Values values;
  for (std::size_t i = 0; i < root->Keys().size(); ++i) {
    const std::string& key = root->Keys()[i];
    if (!root->Items()[i].IsString()) throw Failure{file.string() + ": the value of " + key + " is no string"};
    if (!values.emplace(key, root->Items()[i].AsText()).second) throw Failure{file.string() + " holds " + key + " twice"};
  }
  return values;
}

// What tells two sets of values apart, for a failure's message.
std::string Difference(const Values& store, const Values& expected) {
  std::string text;
  int shown = 0;
  const auto add = [&](const std::string& line) {
    if (shown++ < 6) text += "\n    " + line;
  };
  for (const auto& [key, value] : expected) {
    const auto it = store.find(key);
    if (it == store.end()) {
      add(key + " is missing from the store");
    } else if (it->second != value) {
      add(key + " holds other values");
    }
  }
  for (const auto& [key, value] : store) {
    if (!expected.contains(key)) add(key + " is in the store, but no save wrote it");
  }
  return text;
}

struct Game {
  pid_t pid = -1;
};

class Harness {
 public:
  Harness(fs::path game, fs::path work, std::uint32_t seed)
      : game_(std::move(game)), work_(std::move(work)), seed_(seed), rng_(seed) {
    fs::remove_all(work_);
    fs::create_directories(data());
  }

  void Kills(int count) {
    for (int k = 0; k < count; ++k) {
      current_ = "kill " + std::to_string(k + 1);
      fs::remove(notes("single") / "start.json");
      const Game game = Start("single", seed_ * 100003u + static_cast<std::uint32_t>(k));
      if (Pick(0, 4) == 0) {
        // Any moment of the start-up: the store's opening, the loads, the first frames.
        Sleep(Pick(0, 1500));
      } else {
        WaitFor(game, notes("single") / "start.json");
        Sleep(Pick(0, 400));
      }
      ::kill(game.pid, SIGKILL);
      ::waitpid(game.pid, nullptr, 0);
      CheckAfterKill();
    }
  }

  void Pairs(int count) {
    for (int round = 0; round < count; ++round) {
      current_ = "pair " + std::to_string(round + 1);
      const std::uint32_t seed = seed_ * 100003u + 50000u + 2u * static_cast<std::uint32_t>(round);
      for (const char* who : {"first", "second"}) {
        fs::remove_all(notes(who));
        fs::create_directories(notes(who));
      }
      const Game first = Start("first", seed);
      WaitFor(first, notes("first") / "start.json");
      const Game second = Start("second", seed + 1);
      WaitFor(second, notes("second") / "start.json");
      Sleep(Pick(0, 400));
      ::kill(first.pid, SIGTERM);
      ::kill(second.pid, SIGTERM);
      ExpectOrderlyEnd(first, "the first instance");
      ExpectOrderlyEnd(second, "the second instance");
      CheckAfterPair();
    }
  }

  // One more run, ended in order: it begins from the store and leaves nothing behind.
  void Last() {
    current_ = "the last run";
    if (verified_) WriteNote("single", "saved.json");
    fs::remove(notes("single") / "pending.json");
    fs::remove(notes("single") / "start.json");
    const Game game = Start("single", seed_ * 100003u + 99999u);
    WaitFor(game, notes("single") / "start.json");
    Sleep(100);
    ::kill(game.pid, SIGTERM);
    ExpectOrderlyEnd(game, "the game");
    const std::vector<std::string> temporaries = Temporaries();
    if (!temporaries.empty()) throw Failure{"an orderly quit left " + temporaries.front()};
    ExpectStartFromVerified("single");
    const Values store = StoreOrFail();
    const std::optional<Values> saved = ReadValues(notes("single") / "saved.json");
    if (!saved || store != *saved) throw Failure{"the store differs from the quit's save:" + Difference(store, saved.value_or(Values{}))};
  }

  void Report(int kills, int pairs, double seconds) const {
    std::printf("killrun: %d kills and %d rounds of two instances in %.0f s (seed %u): every check passed\n", kills,
                pairs, seconds, seed_);
    std::printf("  killed while starting, before the session began: %d\n", beforeSession_);
    std::printf("  killed during a save: %d (the store then held the new values %d times, the old ones %d)\n",
                newValues_ + oldValues_, newValues_, oldValues_);
    std::printf("  killed between two saves: %d\n", betweenSaves_);
    std::printf("  temporaries a kill left: %d, every one removed by the next run\n", temporariesLeft_);
    std::printf("  runs that began from exactly the values the store held: %d\n", startsChecked_);
    std::printf("  rounds of two where one instance saved and the other saved nothing: %d of %d\n", oneSaved_, pairs);
  }

  const std::string& current() const { return current_; }
  const fs::path& work() const { return work_; }

 private:
  fs::path data() const { return work_ / "data"; }
  fs::path notes(const std::string& who) const { return work_ / ("notes-" + who); }
  fs::path store() const { return data() / "prefs.json"; }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  static void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  Game Start(const std::string& who, std::uint32_t seed) const {
    const fs::path log = work_ / ("log-" + who + ".txt");
    const std::string dataDir = data().string();
    const std::string notesDir = notes(who).string();
    const std::string seedText = std::to_string(seed);
    const pid_t pid = ::fork();
    if (pid < 0) throw Failure{"fork failed"};
    if (pid == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
      }
      const std::string gamePath = game_.string();
      std::vector<std::string> args = {gamePath, "--headless", "--frames", "1000000000", "--data-dir", dataDir,
                                       "--dev-session", notesDir, "--dev-seed", seedText};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(gamePath.c_str(), argv.data());
      std::_Exit(127);
    }
    return {pid};
  }

  void WaitFor(const Game& game, const fs::path& file) const {
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
    while (!fs::exists(file)) {
      int status = 0;
      if (::waitpid(game.pid, &status, WNOHANG) == game.pid) {
        throw Failure{"the game ended by itself (status " + std::to_string(status) + ") before " + file.string()};
      }
      if (Clock::now() > limit) {
        ::kill(game.pid, SIGKILL);
        ::waitpid(game.pid, nullptr, 0);
        throw Failure{"no " + file.string() + " after 60 s"};
      }
      Sleep(2);
    }
  }

  static void ExpectOrderlyEnd(const Game& game, const std::string& who) {
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(game.pid, &status, WNOHANG) != game.pid) {
      if (Clock::now() > limit) {
        ::kill(game.pid, SIGKILL);
        ::waitpid(game.pid, nullptr, 0);
        throw Failure{who + " did not quit within 60 s of SIGTERM"};
      }
      Sleep(2);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 128 + SIGTERM) {
      throw Failure{who + " did not quit in order after SIGTERM (status " + std::to_string(status) + ")"};
    }
  }

  // The temporaries in the data folder; anything else but the store is a failure.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> temporaries;
    for (const fs::directory_entry& entry : fs::directory_iterator(data())) {
      const std::string name = entry.path().filename().string();
      if (name == "prefs.json") continue;
      if (name.rfind("prefs.json.tmp", 0) == 0 && entry.is_regular_file()) {
        temporaries.push_back(name);
        continue;
      }
      throw Failure{"the data folder holds " + name};
    }
    return temporaries;
  }

  Values StoreOrFail() const {
    std::optional<Values> values = ReadValues(store());
    if (!values) throw Failure{"the store is gone"};
    return *values;
  }

  // The run whose session began read the store the last check found, and nothing else.
  void ExpectStartFromVerified(const std::string& who) {
    const std::optional<Values> start = ReadValues(notes(who) / "start.json");
    if (!start || !verified_) return;
    if (*start != *verified_) throw Failure{"the run began from other values than the store held:" + Difference(*start, *verified_)};
    ++startsChecked_;
  }

  void CheckAfterKill() {
    const std::vector<std::string> temporaries = Temporaries();
    const bool began = fs::exists(notes("single") / "start.json");
    if (began) {
      // The run opened the store (before its session began), which clears what an earlier run left.
      for (const std::string& name : temporaries) {
        if (leftovers_.contains(name)) throw Failure{"a temporary of an earlier run is still there: " + name};
      }
      ExpectStartFromVerified("single");
    }
    temporariesLeft_ += static_cast<int>(temporaries.size());
    leftovers_ = {temporaries.begin(), temporaries.end()};

    const std::optional<Values> saved = ReadValues(notes("single") / "saved.json");
    const std::optional<Values> pending = ReadValues(notes("single") / "pending.json");
    const std::optional<Values> found = ReadValues(store());
    if (!found && saved) throw Failure{"the store is gone, though a save was confirmed"};
    if (found && pending && *found == *pending) {
      ++newValues_;
    } else if (found == saved) {
      if (pending) {
        ++oldValues_;
      } else if (began) {
        ++betweenSaves_;
      } else {
        ++beforeSession_;
      }
    } else {
      throw Failure{"the store holds neither the last confirmed save nor the one under way:" +
                    Difference(found.value_or(Values{}), saved.value_or(Values{}))};
    }
    fs::remove(notes("single") / "pending.json");
    if (!found) return;  // nothing saved yet
    verified_ = *found;
    // The next run's notes start from what the store holds now.
    WriteNote("single", "saved.json");
  }

  void CheckAfterPair() {
    const std::vector<std::string> temporaries = Temporaries();
    if (!temporaries.empty()) throw Failure{"two orderly quits left " + temporaries.front()};
    const Values found = StoreOrFail();
    int confirmed = 0;
    for (const char* who : {"first", "second"}) {
      if (fs::exists(notes(who) / "pending.json")) throw Failure{std::string("the ") + who + " instance left a save unfinished"};
      const std::optional<Values> saved = ReadValues(notes(who) / "saved.json");
      if (!saved) continue;
      ++confirmed;
      if (found != *saved) {
        throw Failure{std::string("the ") + who + " instance was told its save succeeded, but the store holds other values:" +
                      Difference(found, *saved)};
      }
    }
    if (confirmed == 0 && verified_ && found != *verified_) throw Failure{"no instance saved, yet the store changed"};
    oneSaved_ += confirmed == 1;
    verified_ = found;
  }

  // A note holding what the store holds now.
  void WriteNote(const std::string& who, const char* name) const {
    fs::create_directories(notes(who));
    fs::copy_file(store(), notes(who) / name, fs::copy_options::overwrite_existing);
  }

  fs::path game_;
  fs::path work_;
  std::uint32_t seed_;
  std::mt19937 rng_;
  std::string current_ = "the start";
  std::optional<Values> verified_;
  std::set<std::string> leftovers_;
  int beforeSession_ = 0;
  int newValues_ = 0;
  int oldValues_ = 0;
  int betweenSaves_ = 0;
  int temporariesLeft_ = 0;
  int startsChecked_ = 0;
  int oneSaved_ = 0;
};

int Usage() {
  std::fputs("usage: killrun GAME WORK [--kills N] [--pairs N] [--seed N]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  int kills = 50;
  int pairs = 10;
  unsigned long seed = 1;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    char* end = nullptr;
    const unsigned long number = std::strtoul(value, &end, 10);
    if (*value == '\0' || *end != '\0' || number > 1000000000UL) return Usage();
    if (arg == "--kills") {
      kills = static_cast<int>(number);
    } else if (arg == "--pairs") {
      pairs = static_cast<int>(number);
    } else if (arg == "--seed") {
      seed = number;
    } else {
      return Usage();
    }
  }
  const fs::path game = fs::absolute(argv[1]);
  Harness harness(game, fs::absolute(argv[2]), static_cast<std::uint32_t>(seed));
  const Clock::time_point begin = Clock::now();
  try {
    harness.Kills(kills);
    harness.Pairs(pairs);
    harness.Last();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "killrun: %s: %s\n  (the data folder, the notes and the game's logs are in %s)\n",
                 harness.current().c_str(), failure.what.c_str(), harness.work().c_str());
    return 1;
  } catch (const fs::filesystem_error& error) {
    std::fprintf(stderr, "killrun: %s: %s\n", harness.current().c_str(), error.what());
    return 1;
  }
  harness.Report(kills, pairs, std::chrono::duration<double>(Clock::now() - begin).count());
  return 0;
}
