#include "platform/headless/replay.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/picture.h"
#include "platform/readback.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view code;
};

using namespace std::string_view_literals;

constexpr std::array<NamedKey, 25> kNamedKeys = {{
    {"Enter", "\r"sv}, {"Esc", "\x1b"sv}, {"Backspace", "\b"sv}, {"Tab", "\t"sv},    {"Space", " "sv},
    {"Up", "\0H"sv},   {"Down", "\0P"sv}, {"Left", "\0K"sv},     {"Right", "\0M"sv}, {"Home", "\0G"sv},
    {"End", "\0O"sv},  {"PgUp", "\0I"sv}, {"PgDn", "\0Q"sv},     {"Ins", "\0R"sv},   {"Del", "\0S"sv},
    {"F1", "\0;"sv},   {"F2", "\0<"sv},   {"F3", "\0="sv},       {"F4", "\0>"sv},    {"F5", "\0?"sv},
    {"F6", "\0@"sv},   {"F7", "\0A"sv},   {"F8", "\0B"sv},       {"F9", "\0C"sv},    {"F10", "\0D"sv},
}};

enum class Command {
  kStart,
  kTime,
  kMouse,
  kDrive,
  kMissing,
  kPresent,
  kKey,
  kType,
  kMove,
  kPress,
  kRelease,
  kClick,
  kWait,
  kScreen,
  kPng
};

struct Line {
  int number = 0;
  Command command{};
  std::string text;  // name, key code, typed text, file
  double value = 0;  // seconds, drive
  int x = 0, y = 0;
  bool on = false;
};

bool is_setting(Command c) {
  return c == Command::kStart || c == Command::kTime || c == Command::kMouse || c == Command::kDrive ||
         c == Command::kMissing || c == Command::kPresent;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<double> number_of(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> whole_of(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Parses one line; the error message when it is bad.
std::optional<std::string> parse_line(std::string_view raw, Line& line) {
  const auto space = raw.find(' ');
  const std::string word(raw.substr(0, space));
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : raw.substr(space + 1);
  const std::vector<std::string> args = words_of(rest);
  auto want = [&](std::size_t n) -> std::optional<std::string> {
    if (args.size() != n) return "'" + word + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  if (word == "start" || word == "missing" || word == "present") {
    if (auto e = want(1)) return e;
    line.command = word == "start" ? Command::kStart : word == "missing" ? Command::kMissing : Command::kPresent;
    line.text = args[0];
  } else if (word == "time" || word == "wait") {
    if (auto e = want(1)) return e;
    const auto seconds = number_of(args[0]);
    if (!seconds || *seconds < 0 || (word == "time" && *seconds >= 86400)) {
      return "bad number of seconds '" + args[0] + "'";
    }
    line.command = word == "time" ? Command::kTime : Command::kWait;
    line.value = *seconds;
  } else if (word == "mouse") {
    if (auto e = want(1)) return e;
    if (args[0] != "on" && args[0] != "off") return "mouse takes on or off";
    line.command = Command::kMouse;
    line.on = args[0] == "on";
  } else if (word == "drive") {
    if (auto e = want(1)) return e;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(args[0][0])));
    if (args[0].size() != 1 || letter < 'A' || letter > 'Z') return "bad drive letter '" + args[0] + "'";
    line.command = Command::kDrive;
    line.value = letter - 'A';
  } else if (word == "key") {
    if (auto e = want(1)) return e;
    line.command = Command::kKey;
    line.text = script_key_code(args[0]);
    if (line.text.empty()) return "unknown key '" + args[0] + "'";
  } else if (word == "type") {
    if (rest.empty()) return "'type' needs text";
    line.command = Command::kType;
    line.text = std::string(rest);
  } else if (word == "move" || word == "press" || word == "release" || word == "click") {
    if (auto e = want(2)) return e;
    const auto x = whole_of(args[0]);
    const auto y = whole_of(args[1]);
    if (!x || !y || *x < 0 || *x >= kScreenWidth || *y < 0 || *y >= kScreenHeight) {
      return "bad pixel '" + args[0] + " " + args[1] + "' (0..319 0..199)";
    }
    line.command = word == "move"      ? Command::kMove
                   : word == "press"   ? Command::kPress
                   : word == "release" ? Command::kRelease
                                       : Command::kClick;
    line.x = *x;
    line.y = *y;
  } else if (word == "screen") {
    if (auto e = want(0)) return e;
    line.command = Command::kScreen;
  } else if (word == "png") {
    if (rest.empty()) return "'png' needs a file name";
    line.command = Command::kPng;
    line.text = std::string(rest);
  } else {
    return "unknown command '" + word + "'";
  }
  return std::nullopt;
}

std::string trailing_trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// Rows are printed in UTF-8 (frame lines as box-drawing characters) and
// without their trailing blanks, so expected screens are ordinary text files.
void print_screen(Machine& machine, std::ostream& out) {
  out << "--- screen " << machine.program_name() << " ---\n";
  for (int row = 1; row <= kTextRows; ++row) {
    out << cp437_to_utf8(trailing_trimmed(read_row(machine.screen, machine.screen.visible_page(), row))) << '\n';
  }
  out << "---\n";
  out.flush();
}

}  // namespace

std::string script_key_code(std::string_view name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    return c > 32 && c < 127 ? std::string(name) : std::string();
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return std::string(key.code);
  }
  return {};
}

int replay(std::istream& script, std::ostream& out, std::ostream& err, const ProgramTable& table) {
  std::vector<Line> lines;
  int number = 0;
  bool started = false;  // a line other than a setting has come
  for (std::string raw; std::getline(script, raw);) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    raw = raw.substr(first);
    Line line;
    line.number = number;
    // Trailing blanks matter only in typed text.
    if (raw.rfind("type ", 0) != 0) raw = trailing_trimmed(raw);
    auto problem = parse_line(raw, line);
    if (!problem && line.command == Command::kStart && started) problem = "'start' must come before any input";
    if (problem) {
      err << "replay: line " << number << ": " << *problem << '\n';
      out << "end: bad script line " << number << '\n';
      return 2;
    }
    if (!is_setting(line.command)) started = true;
    lines.push_back(std::move(line));
  }

  HeadlessBackend backend;
  backend.set_handover_log(&out);
  std::string start = "salutor";
  auto apply_setting = [&](const Line& line) {
    switch (line.command) {
      case Command::kStart: start = line.text; break;
      case Command::kTime: backend.set_time_of_day(line.value); break;
      case Command::kMouse: backend.set_mouse_present(line.on); break;
      case Command::kDrive: backend.set_default_drive(static_cast<int>(line.value)); break;
      case Command::kMissing: backend.set_missing(line.text, true); break;
      case Command::kPresent: backend.set_missing(line.text, false); break;
      default: break;
    }
  };
  bool head = true;
  for (const Line& line : lines) {
    if (head && is_setting(line.command)) {
      apply_setting(line);
      continue;
    }
    head = false;
    switch (line.command) {
      case Command::kKey: backend.key(line.text); break;
      case Command::kType: backend.type(line.text); break;
      case Command::kMove: backend.move(line.x, line.y); break;
      case Command::kPress: backend.press(line.x, line.y); break;
      case Command::kRelease: backend.release(line.x, line.y); break;
      case Command::kClick: backend.click(line.x, line.y); break;
      case Command::kWait: backend.wait(line.value); break;
      case Command::kScreen: backend.at_next_wait([&out](Machine& machine) { print_screen(machine, out); }); break;
      case Command::kPng:
        backend.at_next_wait([&backend, &err, file = line.text, n = line.number](Machine& machine) {
          if (!save_visible_png(machine, backend.mouse_x(), backend.mouse_y(), file))
            err << "replay: line " << n << ": cannot write " << file << '\n';
        });
        break;
      default: backend.at_next_wait([apply_setting, line](Machine&) { apply_setting(line); }); break;
    }
  }

  Machine machine(backend);
  SuiteEnd end;
  int status = 0;
  try {
    status = run_suite(machine, backend, table, start, &end);
  } catch (const InputEnded& ended) {
    end.reason = ended.reason;
    status = ended.failed ? 1 : 0;
  }
  // A page that lost text is a fault of the program, not of the script: the
  // run goes on, and what was lost is told on standard error.
  for (const std::string& lost : backend.cut_texts()) {
    err << "replay: a page lost the end of its text: \"" << lost.substr(0, 60) << (lost.size() > 60 ? "..." : "")
        << "\"\n";
  }
  out << "end: " << end.reason << '\n';
  out.flush();
  return status;
}

int replay_file(const std::string& path, const ProgramTable& table) {
  if (path == "-") return replay(std::cin, std::cout, std::cerr, table);
  std::ifstream in(path);
  if (!in) {
    std::cerr << "replay: cannot read " << path << '\n';
    std::cout << "end: cannot read the script\n";
    return 2;
  }
  return replay(in, std::cout, std::cerr, table);
}

}  // namespace platform
