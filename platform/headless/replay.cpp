#include "platform/headless/replay.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/picture.h"
#include "platform/keys.h"
#include "platform/readback.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  std::string_view code;
};

// F1 to F10 follow from F1's scan code.
constexpr std::array<NamedKey, 16> kNamedKeys = {{
    {"Enter", keys::kEnter},
    {"Esc", keys::kEsc},
    {"Backspace", keys::kBackspace},
    {"Tab", keys::kTab},
    {"Space", " "},
    {"Up", keys::kUp},
    {"Down", keys::kDown},
    {"Left", keys::kLeft},
    {"Right", keys::kRight},
    {"Home", keys::kHome},
    {"End", keys::kEnd},
    {"PgUp", keys::kPgUp},
    {"PgDn", keys::kPgDn},
    {"Ins", keys::kIns},
    {"Del", keys::kDel},
    {"F1", keys::kF1},
}};

// Limits on what a script may ask for. A wait counts down the virtual clock
// one idle step at a time, so a longer one would cost real time (a week
// takes seconds, 1e9 seconds most of an hour, and from about 1e14 seconds
// the clock cannot count it down at all). A line of typed text costs about
// a hundred bytes of queued input per character.
constexpr double kLongestWaitSeconds = 7 * 86400.0;
constexpr std::size_t kLongestLineBytes = 64 * 1024;
// What a message quotes of a bad line.
constexpr int kQuotedCharacters = 60;

// A line that turned out bad only when the run came to it (a picture that
// cannot be written): the run stops there.
struct FailedLine {
  int number;
  std::string problem;
};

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

std::string escaped_byte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

// The length of the UTF-8 character text starts with, 0 when it starts none.
std::size_t utf8_length(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Script text as a message shows it: in quotes, cut after 60 characters,
// with control bytes, NUL, byte-order marks and bytes that are no UTF-8
// written as \xHH, so a message is one plain line whatever the script held.
std::string script_text(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string out = "'";
  int shown = 0;
  while (!text.empty()) {
    if (shown == kQuotedCharacters) {
      out += "...";
      break;
    }
    ++shown;
    const auto byte = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (text.starts_with(kByteOrderMark)) {
      for (char c : kByteOrderMark) out += escaped_byte(static_cast<unsigned char>(c));
      length = kByteOrderMark.size();
    } else if (byte < 0x20 || byte == 0x7F) {
      out += escaped_byte(byte);
    } else if (byte < 0x80) {
      out += text[0];
    } else if ((length = utf8_length(text)) > 0) {
      out += text.substr(0, length);
    } else {
      out += escaped_byte(byte);
      length = 1;
    }
    text.remove_prefix(length);
  }
  return out + "'";
}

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

// Parses one line; the error message when it is bad. A blank between a
// command and its arguments is a space or a tab.
std::optional<std::string> parse_line(std::string_view raw, Line& line, const ProgramTable& table) {
  const auto blank = raw.find_first_of(" \t");
  const std::string word(raw.substr(0, blank));
  const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : raw.substr(blank + 1);
  const std::vector<std::string> args = words_of(rest);
  auto want = [&](std::size_t n) -> std::optional<std::string> {
    if (args.size() != n) return script_text(word) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  if (word == "start" || word == "missing" || word == "present") {
    if (auto e = want(1)) return e;
    line.command = word == "start" ? Command::kStart : word == "missing" ? Command::kMissing : Command::kPresent;
    line.text = args[0];
    if (line.command == Command::kStart && table.find(line.text) == table.end()) {
      return "no program of the suite is called " + script_text(line.text);
    }
  } else if (word == "time" || word == "wait") {
    if (auto e = want(1)) return e;
    const auto seconds = number_of(args[0]);
    if (!seconds || *seconds < 0 || (word == "time" && *seconds >= 86400)) {
      return "bad number of seconds " + script_text(args[0]);
    }
    if (word == "wait" && *seconds > kLongestWaitSeconds) {
      return "wait " + script_text(args[0]) + " is longer than a week (604800 seconds)";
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
    if (args[0].size() != 1 || letter < 'A' || letter > 'Z') return "bad drive letter " + script_text(args[0]);
    line.command = Command::kDrive;
    line.value = letter - 'A';
  } else if (word == "key") {
    if (auto e = want(1)) return e;
    line.command = Command::kKey;
    line.text = script_key_code(args[0]);
    if (line.text.empty()) return "unknown key " + script_text(args[0]);
  } else if (word == "type") {
    if (rest.empty()) return "'type' needs text";
    line.command = Command::kType;
    line.text = std::string(rest);
  } else if (word == "move" || word == "press" || word == "release" || word == "click") {
    if (auto e = want(2)) return e;
    const auto x = whole_of(args[0]);
    const auto y = whole_of(args[1]);
    if (!x || !y || *x < 0 || *x >= kScreenWidth || *y < 0 || *y >= kScreenHeight) {
      return "bad pixel " + script_text(args[0] + " " + args[1]) + " (0..319 0..199)";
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
    return "unknown command " + script_text(word);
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
  // F2 to F10 follow from F1's scan code.
  if (name.size() >= 2 && name[0] == 'F' && name[1] != '0') {
    int n = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + 1, end, n);
    if (error == std::errc() && stop == end && n >= 2 && n <= 10) {
      return {keys::kExtendedCode, static_cast<char>(keys::kScanF1 + n - 1)};
    }
  }
  return {};
}

namespace {

enum class LineRead { kLine, kTooLong, kEnd };

// One line of the script without its end, keeping at most the longest line
// allowed (the rest of a longer one is read past, not kept).
LineRead read_line(std::istream& script, std::string& line) {
  line.clear();
  std::streambuf* in = script.rdbuf();
  bool any = false;
  bool too_long = false;
  for (int c; (c = in->sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kLongestLineBytes) {
      line.push_back(static_cast<char>(c));
    } else {
      too_long = true;
    }
  }
  if (!any) return LineRead::kEnd;
  return too_long ? LineRead::kTooLong : LineRead::kLine;
}

int bad_line(std::ostream& out, std::ostream& err, int number, const std::string& problem) {
  err << "replay: line " << number << ": " << problem << '\n';
  out << "end: bad script line " << number << '\n';
  out.flush();
  return 2;
}

int run_script(std::istream& script, std::ostream& out, std::ostream& err, const ProgramTable& table,
               std::string_view first_program) {
  HeadlessBackend backend;
  backend.set_handover_log(&out);
  std::string start(first_program);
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
  // Each line goes to the backend as soon as it is read, so a long script
  // is held once, as the backend's steps; nothing runs before the whole
  // script has been read and found good.
  auto schedule = [&](const Line& line) {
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
        backend.at_next_wait([&backend, file = line.text, n = line.number](Machine& machine) {
          if (!save_visible_png(machine, backend.mouse_x(), backend.mouse_y(), file)) {
            throw FailedLine{n, "cannot write the picture to " + script_text(file)};
          }
        });
        break;
      default: backend.at_next_wait([apply_setting, line](Machine&) { apply_setting(line); }); break;
    }
  };
  int number = 0;
  bool started = false;  // a line other than a setting has come
  std::string raw;
  for (LineRead read; (read = read_line(script, raw)) != LineRead::kEnd;) {
    ++number;
    if (read == LineRead::kTooLong) {
      return bad_line(out, err, number, "longer than " + std::to_string(kLongestLineBytes) + " bytes");
    }
    // A byte-order mark that an editor put at the start of the file.
    if (number == 1 && raw.starts_with("\xEF\xBB\xBF")) raw.erase(0, 3);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const auto first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    raw.erase(0, first);
    Line line;
    line.number = number;
    // Trailing blanks matter only in typed text.
    const bool typed = raw.starts_with("type") && raw.size() > 4 && (raw[4] == ' ' || raw[4] == '\t');
    if (!typed) raw = trailing_trimmed(raw);
    auto problem = parse_line(raw, line, table);
    if (!problem && line.command == Command::kStart && started) problem = "'start' must come before any input";
    if (problem) return bad_line(out, err, number, *problem);
    // The settings before the first other line hold from the start.
    if (!started && is_setting(line.command)) {
      apply_setting(line);
    } else {
      started = true;
      schedule(line);
    }
  }
  if (script.bad()) {
    err << "replay: the script could not be read to its end\n";
    out << "end: cannot read the script\n";
    return 2;
  }

  Machine machine(backend);
  std::vector<std::string> cut_texts;
  machine.set_text_cut_observer([&cut_texts](std::string_view lost) { cut_texts.emplace_back(lost); });
  SuiteEnd end;
  int status = 0;
  try {
    status = run_suite(machine, backend, table, start, &end);
  } catch (const InputEnded& ended) {
    end.reason = ended.reason;
    status = ended.failed ? 1 : 0;
  } catch (const FailedLine& failed) {
    return bad_line(out, err, failed.number, failed.problem);
  }
  // A page that lost text is a fault of the program, not of the script: the
  // run goes on, and what was lost is told on standard error.
  for (const std::string& lost : cut_texts) {
    err << "replay: a page lost the end of its text: \"" << lost.substr(0, 60) << (lost.size() > 60 ? "..." : "")
        << "\"\n";
  }
  out << "end: " << end.reason << '\n';
  out.flush();
  return status;
}

}  // namespace

int replay(std::istream& script, std::ostream& out, std::ostream& err, const ProgramTable& table,
           std::string_view first_program) {
  int status = 1;
  // However a script or a program runs out of memory, the run ends with its
  // end line and a failure, not with an abort.
  try {
    status = run_script(script, out, err, table, first_program);
  } catch (const std::bad_alloc&) {
    err << "replay: out of memory\n";
    out << "end: out of memory\n";
  }
  // Screens that never reached the output (a full disk) are no success.
  if (!out.flush()) {
    err << "replay: the output could not be written\n";
    if (status == 0) status = 1;
  }
  return status;
}

int replay_file(const std::string& path, const ProgramTable& table, std::string_view first_program) {
  if (path == "-") return replay(std::cin, std::cout, std::cerr, table, first_program);
  std::error_code error;
  const bool directory = std::filesystem::is_directory(path, error);
  std::ifstream in;
  if (!directory) in.open(path, std::ios::binary);
  if (directory || !in) {
    std::cerr << "replay: cannot read " << script_text(path) << (directory ? ": it is a directory" : "") << '\n';
    std::cout << "end: cannot read the script\n";
    return 2;
  }
  return replay(in, std::cout, std::cerr, table, first_program);
}

}  // namespace platform
