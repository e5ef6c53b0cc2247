// levelgen: makes, solves and checks the game's built-in level packs.
//
//   levelgen generate [--seed N] [--threads N] [--out DIR]   write the six packs DIR/0 .. DIR/5
//   levelgen solve [--count-all] FILE                         count the coverings of every level text of FILE
//   levelgen check [DIR]                                      check every rule of the packs in DIR
//
// DIR defaults to the repository's data/levels.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/PackBuilder.h"
#include "tools/levelgen/PackChecker.h"
#include "tools/levelgen/PackReport.h"
#include "tools/levelgen/SolveCommand.h"
#include "tools/levelgen/TextFile.h"

namespace {

using namespace tonepath::levelgen;

// Exit status 2 marks a command line that was not understood; a command that ran and failed gives
// 1.
int Usage() {
  std::cerr << "usage: levelgen generate [--seed N] [--threads N] [--out DIR]\n"
               "       levelgen solve [--count-all] FILE\n"
               "       levelgen check [DIR]\n";
  return 2;
}

std::filesystem::path DefaultFolder() { return std::filesystem::path(TONEPATH_SOURCE_DIR) / "data" / "levels"; }

// Accepts a text only when the number uses all of it. `std::stoull` throws when there are no
// digits or the value is too large, and both end as nullopt.
std::optional<std::uint64_t> ParseCount(const std::string& text) {
  try {
    std::size_t used = 0;
    const unsigned long long value = std::stoull(text, &used);
    // `std::stoull` stops at the first character that is not a digit, so "12x" gives 12 with
    // `used` 2 against a size of 3 and is refused here.
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Writes beside the target and renames over it, so an interrupted run never leaves half a pack.
bool WriteFile(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The inner block closes the stream before the rename, so the file is no longer open here when
    // it takes its final name.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out, so a write that fails late, as on a full disk, is
    // noticed before the old pack is replaced.
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  // The overload with an error code reports failure through the return value instead of throwing.
  std::filesystem::rename(temporary, file, error);
  return !error;
}

int Generate(const std::vector<std::string>& args) {
  std::uint64_t seed = PackBuilder::kDefaultSeed;
  // `hardware_concurrency` may return 0 when the number is unknown, hence the floor of one thread.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::filesystem::path folder = DefaultFolder();
  // Options come as name and value pairs, so the loop steps by two and a name without a value ends
  // in the usage text. A repeated option overrides the earlier one.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return Usage();
    // Parsed before the option's name is known; an empty result matters only to the numeric
    // options, as `--out` takes the raw text.
    const std::optional<std::uint64_t> number = ParseCount(args[i + 1]);
    if (args[i] == "--seed" && number) {
      seed = *number;
    } else if (args[i] == "--threads" && number && *number >= 1 && *number <= 256) {
      threads = static_cast<int>(*number);
    } else if (args[i] == "--out") {
      folder = args[i + 1];
    } else {
      return Usage();
    }
  }
  // The error is not examined here: if the folder could not be made, the first `WriteFile` fails
  // and reports it.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto started = std::chrono::steady_clock::now();
  std::cout << "seed " << seed << ", " << threads << " threads\n";
  // Each pack is written as soon as it is built, so a failure part way leaves the earlier packs
  // already replaced.
  for (const PackProfile& profile : kPackProfiles) {
    const BuiltPack pack = PackBuilder::Build(profile, seed, threads);
    // Both lists are filled in level order, so the same index means the same level in each.
    std::vector<int> pairCounts;
    std::vector<std::uint64_t> difficulty;
    for (const GeneratedLevel& level : pack.levels) {
      pairCounts.push_back(static_cast<int>(level.solution.paths.size()));
      difficulty.push_back(level.difficulty);
    }
    const std::filesystem::path file = folder / std::to_string(profile.pack);
    if (!WriteFile(file, PackBuilder::Text(pack))) {
      std::cerr << "cannot write " << file.string() << "\n";
      return 1;
    }
    std::cout << PackReport::Describe(profile, pairCounts, difficulty) << "  " << pack.candidates << " candidates, "
              << pack.rejected << " rejected, " << pack.repeats << " repeats, "
              << pack.seconds << " s\n";
  }
  std::cout << "all packs in " << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
            << " s, written to " << folder.string() << "\n";
  return 0;
}

int Solve(const std::string& path, bool countAll) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) {
    std::cerr << "cannot read " << path << "\n";
    return 1;
  }
  return SolveCommand::Run(*text, std::cout, std::cerr, countAll) ? 0 : 1;
}

// Prints the reports first, then the problems, all to standard output; the exit status is 1 as
// soon as there is one problem.
int Check(const std::filesystem::path& folder) {
  std::vector<std::string> reports;
  const std::vector<std::string> problems = PackChecker::CheckFolder(folder, &reports);
  for (const std::string& report : reports) std::cout << report;
  for (const std::string& problem : problems) std::cout << problem << "\n";
  std::cout << (problems.empty() ? "all packs keep every rule\n" : std::to_string(problems.size()) + " problems\n");
  return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "generate") return Generate(rest);
  // The number of arguments picks the form: a single one is always the file, and `--count-all`
  // counts as a flag only in front of it.
  if (args[0] == "solve" && rest.size() == 1) return Solve(rest[0], false);
  if (args[0] == "solve" && rest.size() == 2 && rest[0] == "--count-all") return Solve(rest[1], true);
  if (args[0] == "check" && rest.size() <= 1) return Check(rest.empty() ? DefaultFolder() : std::filesystem::path(rest[0]));
  return Usage();
}
