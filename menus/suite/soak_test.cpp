// A random soak of every program in the binary's table: scripts of keys,
// digits, Enter, Esc, arrows, clicks at random and at the places where the
// suite's buttons and menu items stand, waits, and odd numbers, replayed
// through the suite's own binary (in the sanitizer build, the sanitized one).
// Every run must end as a spent script or an ended suite (or with the disk
// prompt's error where a program is missing, or waiting for a click while
// the script offers only keys), with no sanitizer report. A
// failure is told with its seed and the shortest script found that still
// shows it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menus/suite/run_names.h"

namespace {

constexpr int kSeedsPerProgram = 4;
constexpr int kEventsPerSeed = 500;
// Re-runs spent looking for a shorter script that still fails.
constexpr int kShrinkRuns = 150;

// A small generator of its own, so a seed gives the same script on every
// machine and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int low, int high) { return low + below(high - low + 1); }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

 private:
  std::uint64_t state_;
};

// clang-format off
const char* const kKeys[] = {
    "Enter", "Enter", "Enter", "Esc", "Backspace", "Tab", "Space", "Up", "Down", "Left", "Right", "Home",
    "End", "PgUp", "PgDn", "Ins", "Del", "F1", "F10", "0", "1", "2", "5", "9", ".", "-", "a", "n", "y",
    "x", "q", "N", "Y", "Q", "#",
};
const char* const kNumbers[] = {
    "100", "100", "100", "0", "1", "3", "5", "20", "50", "80", "150", "200", "400", "1000", ".1", "-5",
    "12.25", "55.55", "9999999", "1e30", "-0", "1.5.5", "1234567890123456789012345", "-1E-45", "3.4e38",
    "0000000000000000000000001", "..", "-", "1e", "7-",
};
// Places where the suite's prompts and menu items stand: "<CONTINUE>" and
// "<MORE DATA>" on row 25, the bar of row 24, and the item rows of a picker.
const int kButtonRows[] = {25, 25, 25, 24, 4, 6, 8, 10, 12, 14, 16, 18, 20};
// clang-format on

std::string random_pixel(Random& random) {
  return std::to_string(random.below(320)) + " " + std::to_string(random.below(200));
}

// One event, or a few that belong together: a press is always followed by
// its release, with at most some moves between (a button held for ever is
// no user's, and a program waiting for the release rightly takes nothing
// else).
std::string one_event(Random& random) {
  const int kind = random.below(100);
  if (kind < 32) return std::string("key ") + random.pick(kKeys);
  // A number field takes a value and Enter, or waits for more digits.
  if (kind < 48) return std::string("type ") + random.pick(kNumbers) + "\nkey Enter";
  if (kind < 52) return std::string("type ") + random.pick(kNumbers);
  if (kind < 72) {
    const int row = random.pick(kButtonRows);
    const int column = row >= 24 ? random.pick({3, 5, 14, 18, 22, 27, 31, 35}) : random.between(3, 37);
    return "click " + std::to_string(8 * (column - 1) + 4) + " " + std::to_string(8 * (row - 1) + 3);
  }
  if (kind < 86) return "click " + random_pixel(random);
  if (kind < 89) return "move " + random_pixel(random);
  if (kind < 92) {
    std::string drag = "press " + random_pixel(random);
    for (int moves = random.below(4); moves > 0; --moves) drag += "\nmove " + random_pixel(random);
    return drag + "\nrelease " + random_pixel(random);
  }
  if (kind < 98) return "wait " + std::to_string(random.between(1, 300) / 100.0);
  if (kind < 99) return "wait 60";
  return "screen";
}

std::vector<std::string> make_events(std::uint64_t seed) {
  Random random(seed);
  std::vector<std::string> events;
  for (int i = 0; i < kEventsPerSeed; ++i) events.push_back(one_event(random));
  return events;
}

std::string script_of(const std::string& program, const std::vector<std::string>& events) {
  std::string script = "start " + program + "\n";
  for (const std::string& event : events) script += event + "\n";
  return script;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// How a run ended; empty when it ended as it should.
std::string fault_of(const std::string& program, const std::vector<std::string>& events) {
  static int runs = 0;
  const std::string base =
      ::testing::TempDir() + "soak_" + std::to_string(getpid()) + "_" + program + "_" + std::to_string(++runs);
  std::ofstream(base + ".txt") << script_of(program, events);
  const char* bin = std::getenv("TAVEMONT_BIN");
  const std::string command = std::string(bin != nullptr ? bin : ".") + "/tavemont --replay " + base + ".txt > " +
                              base + ".out 2> " + base + ".err";
  const int raw = std::system(command.c_str());
  const std::string out = read_file(base + ".out");
  const std::string err = read_file(base + ".err");
  for (const char* suffix : {".txt", ".out", ".err"}) std::remove((base + suffix).c_str());

  for (const char* report : {"Sanitizer", "runtime error:"}) {
    if (err.find(report) != std::string::npos) return "sanitizer report";
  }
  if (!WIFEXITED(raw)) return "killed by a signal";
  const int status = WEXITSTATUS(raw);
  const auto end = out.rfind("end: ");
  const std::string reason = end == std::string::npos ? "no end line" : out.substr(end);
  if (status == 0 && (reason == "end: script spent\n" || reason == "end: suite ended\n")) return {};
  if (status == 1 && reason == "end: error 53: File not found\n") return {};  // the disk prompt's end
  // A tutorial's click step takes no key: a random script may offer it only
  // keys from there on.
  if (status == 1 &&
      reason == "end: stalled: the program waited an hour for input other than the script's next key\n") {
    return {};
  }
  return "status " + std::to_string(status) + ", " + reason.substr(0, reason.find('\n'));
}

// The shortest script found that fails the same way: drops ever smaller
// runs of events while the fault stays.
std::vector<std::string> shrink(const std::string& program, std::vector<std::string> events, const std::string& fault) {
  int runs = 0;
  for (std::size_t chunk = events.size() / 2; chunk >= 1 && runs < kShrinkRuns; chunk /= 2) {
    for (std::size_t start = 0; start < events.size() && runs < kShrinkRuns;) {
      std::vector<std::string> shorter(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t stop = std::min(events.size(), start + chunk);
      shorter.insert(shorter.end(), events.begin() + static_cast<std::ptrdiff_t>(stop), events.end());
      ++runs;
      if (fault_of(program, shorter) == fault) {
        events = std::move(shorter);
      } else {
        start += chunk;
      }
    }
  }
  return events;
}

std::vector<std::string> program_names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : menus::program_table()) names.push_back(name);
  return names;
}

std::uint64_t seed_of(const std::string& program, int k) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a of the run name
  for (char c : program) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash + static_cast<std::uint64_t>(k);
}

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomInputEndsCleanly) {
  const std::string& program = GetParam();
  for (int k = 0; k < kSeedsPerProgram; ++k) {
    const std::uint64_t seed = seed_of(program, k);
    const std::vector<std::string> events = make_events(seed);
    const std::string fault = fault_of(program, events);
    if (fault.empty()) continue;
    const std::vector<std::string> shortest = shrink(program, events, fault);
    ADD_FAILURE() << program << ", seed " << seed << ": " << fault << "\nshortest script found (" << shortest.size()
                  << " events):\n"
                  << script_of(program, shortest);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Soak, ::testing::ValuesIn(program_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
