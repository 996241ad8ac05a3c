// A random soak of every program in the binary's table: keys, digits, Enter,
// Esc, arrows, clicks at random and at the places where the suite's buttons
// and menu items stand, waits, and odd numbers. A run is made up as it goes,
// in a child process of its own (in the sanitizer build, sanitized): each
// event is handed to the program when it next waits for input, and a key
// only while the keyboard is empty. A program waiting for a click (a
// tutorial's click steps read no key) leaves a key unread, and a scripted
// key behind it would wait for ever and end the run there; it gets mouse
// events instead until it reads the keyboard again, so every program takes
// its whole share of events. What was handed out is written down as a replay
// script as it goes. Every run must end as a spent script or an ended suite
// (or with the disk prompt's error where a program is missing, or in one of
// pipelab's collections, which run for as many seconds as were typed) with
// no sanitizer report. A failure is told with its seed and the shortest
// script found that still shows it, replayed through the suite's own binary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/replay.h"
#include "platform/host.h"

namespace {

constexpr int kSeedsPerProgram = 4;
constexpr int kEventsPerSeed = 500;
// Re-runs spent looking for a shorter script that still fails.
constexpr int kShrinkRuns = 150;
// Real seconds a child may take before it counts as hung.
constexpr unsigned kChildSeconds = 300;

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

// One line of a replay script, and the same input handed to the backend.
struct Event {
  enum class Kind { kKey, kType, kMove, kPress, kRelease, kClick, kWait, kScreen };
  Kind kind;
  std::string text;  // the key's name, or the one character typed
  int x = 0, y = 0;
  double seconds = 0;

  bool is_key() const { return kind == Kind::kKey || kind == Kind::kType; }

  // Written to a stream rather than joined: GCC 12 at -O3 takes a text put
  // in front of a string for an overlapping copy and warns.
  std::string line() const {
    std::ostringstream out;
    switch (kind) {
      case Kind::kKey: out << "key " << text; break;
      case Kind::kType: out << "type " << text; break;
      case Kind::kMove: out << "move " << x << ' ' << y; break;
      case Kind::kPress: out << "press " << x << ' ' << y; break;
      case Kind::kRelease: out << "release " << x << ' ' << y; break;
      case Kind::kClick: out << "click " << x << ' ' << y; break;
      case Kind::kWait: out << "wait " << seconds; break;
      case Kind::kScreen: out << "screen"; break;
    }
    return out.str();
  }

  void hand_to(platform::HeadlessBackend& backend) const {
    switch (kind) {
      case Kind::kKey: backend.key(platform::script_key_code(text)); break;
      case Kind::kType: backend.type(text); break;
      case Kind::kMove: backend.move(x, y); break;
      case Kind::kPress: backend.press(x, y); break;
      case Kind::kRelease: backend.release(x, y); break;
      case Kind::kClick: backend.click(x, y); break;
      case Kind::kWait: backend.wait(seconds); break;
      case Kind::kScreen: break;  // the screen is read back only in a replay of the script
    }
  }
};

using Kind = Event::Kind;

Event at(Kind kind, int x, int y) { return Event{kind, {}, x, y, 0}; }
Event random_point(Random& random, Kind kind) { return at(kind, random.below(320), random.below(200)); }

// Mouse events, waits and screens: what a program that reads no key takes.
std::vector<Event> mouse_event(Random& random) {
  const int kind = random.below(48);
  if (kind < 20) {
    const int row = random.pick(kButtonRows);
    const int column = row >= 24 ? random.pick({3, 5, 14, 18, 22, 27, 31, 35}) : random.between(3, 37);
    return {at(Kind::kClick, 8 * (column - 1) + 4, 8 * (row - 1) + 3)};
  }
  if (kind < 34) return {random_point(random, Kind::kClick)};
  if (kind < 37) return {random_point(random, Kind::kMove)};
  if (kind < 40) {
    // A press is always followed by its release, with at most some moves
    // between (a button held for ever is no user's, and a program waiting
    // for the release rightly takes nothing else).
    std::vector<Event> drag{random_point(random, Kind::kPress)};
    for (int moves = random.below(4); moves > 0; --moves) drag.push_back(random_point(random, Kind::kMove));
    drag.push_back(random_point(random, Kind::kRelease));
    return drag;
  }
  Event wait{Kind::kWait, {}};
  if (kind < 46) {
    wait.seconds = random.between(1, 300) / 100.0;
    return {wait};
  }
  if (kind < 47) {
    wait.seconds = 60;
    return {wait};
  }
  return {Event{Kind::kScreen, {}}};
}

// One event, or a few that belong together; keys and typed numbers only
// where the program reads the keyboard.
std::vector<Event> one_event(Random& random, bool keys_taken) {
  const int kind = random.below(100);
  if (!keys_taken || kind >= 52) return mouse_event(random);
  if (kind < 32) return {Event{Kind::kKey, random.pick(kKeys)}};
  // A number field takes a value and Enter, or waits for more digits; one
  // key a character, each handed out on its own.
  std::vector<Event> typed;
  for (char c : std::string(random.pick(kNumbers))) typed.push_back(Event{Kind::kType, std::string(1, c)});
  if (kind < 48) typed.push_back(Event{Kind::kKey, "Enter"});
  return typed;
}

// Hands out the run's events one at a time, each when the program next
// waits for input, and writes each down as a script line.
class Feeder {
 public:
  Feeder(platform::HeadlessBackend& backend, std::uint64_t seed, std::ostream& script)
      : backend_(backend), random_(seed), script_(script) {}

  void start() {
    backend_.at_next_wait([this](platform::Machine& machine) { feed(machine); });
  }

 private:
  void feed(platform::Machine& machine) {
    const bool keys_taken = machine.keyboard.empty();
    if (pending_.empty() || (pending_.front().is_key() && !keys_taken)) {
      // The rest of a typed number waits while the program reads no key.
      if (made_ == kEventsPerSeed) return;  // the script is spent at the next wait
      ++made_;
      const std::vector<Event> made = one_event(random_, keys_taken);
      pending_.insert(pending_.begin(), made.begin(), made.end());
    }
    // Everything up to the next key, or that key alone.
    do {
      const Event event = pending_.front();
      pending_.pop_front();
      event.hand_to(backend_);
      script_ << event.line() << '\n' << std::flush;
      if (event.is_key()) break;
    } while (!pending_.empty() && !pending_.front().is_key());
    start();
  }

  platform::HeadlessBackend& backend_;
  Random random_;
  std::ostream& script_;
  std::deque<Event> pending_;
  int made_ = 0;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// How a run that went to its end ended; empty when it ended as it should.
std::string fault_of_end(int status, const std::string& reason, const std::string& last_program) {
  if (status == 0 && (reason == "script spent" || reason == "suite ended")) return {};
  if (status == 1 && reason == "error 53: File not found") return {};  // the disk prompt's end
  // A program that ran on for an hour without asking for input: while the
  // run was still being made up, or in a replay of it that has no line left.
  if (status == 1 && (reason == "stalled: the program took no input for an hour of virtual time" ||
                      reason == "stalled: the program ran on without asking for input")) {
    // pipelab's collections run for the seconds typed, with no upper limit;
    // below 10 mmHg the cylinders never rise, so no overflow ends one early.
    if (last_program == "pipelab") return {};
    return "status 1, ran an hour without asking for input";
  }
  return "status " + std::to_string(status) + ", " + reason;
}

std::string fault_of_run(bool exited, int status, const std::string& reason, const std::string& last_program,
                         const std::string& err) {
  for (const char* report : {"Sanitizer", "runtime error:"}) {
    if (err.find(report) != std::string::npos) return "sanitizer report";
  }
  if (!exited) return "killed by a signal";
  return fault_of_end(status, reason, last_program);
}

struct SoakRun {
  std::string fault;
  std::string reason;              // the run's end
  std::vector<std::string> lines;  // the script as handed out, after its start line
};

// One generated run of a program in a child process.
SoakRun run_generated(const std::string& program, std::uint64_t seed) {
  const std::string base =
      ::testing::TempDir() + "soak_" + std::to_string(getpid()) + "_" + program + "_" + std::to_string(seed);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    alarm(kChildSeconds);
    if (!std::freopen((base + ".err").c_str(), "w", stderr)) std::_Exit(99);
    int status = 1;
    std::string reason = "no end";
    std::string last_program = program;
    {
      std::ofstream script(base + ".txt");
      platform::HeadlessBackend backend;
      platform::Machine machine(backend);
      // The programs' data files stand beside the binary, not this test.
      if (const char* bin = std::getenv("TAVEMONT_BIN")) machine.set_program_dir(bin);
      Feeder feeder(backend, seed, script);
      feeder.start();
      platform::SuiteEnd end;
      try {
        status = platform::run_suite(machine, backend, app::program_table(), program, &end);
        reason = end.reason;
      } catch (const platform::InputEnded& ended) {
        reason = ended.reason;
        status = ended.failed ? 1 : 0;
      }
      if (!backend.handovers().empty()) last_program = backend.handovers().back().to;
    }
    std::ofstream(base + ".end") << status << '\n' << last_program << '\n' << reason;
    std::exit(status);  // not _Exit: the leak check runs at exit
  }
  int raw = 0;
  waitpid(child, &raw, 0);
  std::istringstream end(read_file(base + ".end"));
  int status = -1;
  std::string last_program, reason;
  end >> status;
  end.ignore();
  std::getline(end, last_program);
  std::getline(end, reason);
  SoakRun run;
  run.fault = fault_of_run(WIFEXITED(raw), status, reason, last_program, read_file(base + ".err"));
  run.reason = reason;
  std::istringstream script(read_file(base + ".txt"));
  for (std::string line; std::getline(script, line);) run.lines.push_back(line);
  for (const char* suffix : {".txt", ".end", ".err"}) std::remove((base + suffix).c_str());
  return run;
}

std::string script_of(const std::string& program, const std::vector<std::string>& lines) {
  std::string script = "start " + program + "\n";
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

// How a replay of the script through the binary ended; empty when it ended
// as it should.
std::string fault_of_replay(const std::string& program, const std::vector<std::string>& lines) {
  static int runs = 0;
  const std::string base =
      ::testing::TempDir() + "soak_" + std::to_string(getpid()) + "_" + program + "_replay_" + std::to_string(++runs);
  std::ofstream(base + ".txt") << script_of(program, lines);
  const char* bin = std::getenv("TAVEMONT_BIN");
  const std::string command = std::string(bin != nullptr ? bin : ".") + "/tavemont --replay " + base + ".txt > " +
                              base + ".out 2> " + base + ".err";
  const int raw = std::system(command.c_str());
  const std::string out = read_file(base + ".out");
  const std::string err = read_file(base + ".err");
  for (const char* suffix : {".txt", ".out", ".err"}) std::remove((base + suffix).c_str());

  const auto end = out.rfind("end: ");
  const std::string reason =
      end == std::string::npos ? "no end line" : out.substr(end + 5, out.find('\n', end) - end - 5);
  std::string last_program = program;
  for (std::size_t at = out.find("handover "); at != std::string::npos; at = out.find("handover ", at + 1)) {
    const auto to = out.find(" -> ", at) + 4;
    last_program = out.substr(to, out.find(' ', to) - to);
  }
  return fault_of_run(WIFEXITED(raw), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, reason, last_program, err);
}

// The shortest script found that fails the same way: drops ever smaller
// runs of lines while the fault stays.
std::vector<std::string> shrink(const std::string& program, std::vector<std::string> lines, const std::string& fault) {
  int runs = 0;
  for (std::size_t chunk = lines.size() / 2; chunk >= 1 && runs < kShrinkRuns; chunk /= 2) {
    for (std::size_t start = 0; start < lines.size() && runs < kShrinkRuns;) {
      std::vector<std::string> shorter(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
      const std::size_t stop = std::min(lines.size(), start + chunk);
      shorter.insert(shorter.end(), lines.begin() + static_cast<std::ptrdiff_t>(stop), lines.end());
      ++runs;
      if (fault_of_replay(program, shorter) == fault) {
        lines = std::move(shorter);
      } else {
        start += chunk;
      }
    }
  }
  return lines;
}

std::vector<std::string> program_names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : app::program_table()) names.push_back(name);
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
    const SoakRun run = run_generated(program, seed);
    if (run.fault.empty()) continue;
    // The script as handed out replays the same run through the binary.
    const std::string replayed = fault_of_replay(program, run.lines);
    const std::vector<std::string> shortest = replayed == run.fault ? shrink(program, run.lines, run.fault) : run.lines;
    ADD_FAILURE() << program << ", seed " << seed << ": " << run.fault
                  << (replayed == run.fault ? "" : " (its replay: " + replayed + ")") << "\nshortest script found ("
                  << shortest.size() << " lines):\n"
                  << script_of(program, shortest);
  }
}

// A program waiting for a click takes mouse events while a key stays
// unread, so no run ends early behind that key: the first runs of sievelab
// (whose steps are mostly clicks) and of pipelab take their whole share of
// events and end with the script spent.
TEST(SoakFeeder, EveryRunTakesItsWholeShareOfEvents) {
  for (const std::string program : {"sievelab", "pipelab"}) {
    const SoakRun run = run_generated(program, seed_of(program, 0));
    EXPECT_EQ(run.reason, "script spent") << program;
    EXPECT_GE(run.lines.size(), static_cast<std::size_t>(kEventsPerSeed)) << program;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Soak, ::testing::ValuesIn(program_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
