#include "platform/machine.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/backend.h"
#include "platform/keys.h"
#include "platform/numbers.h"

// The install's layout: the program folder relative to the binary's folder
// (the build sets it from its install directories).
#ifndef TAVEMONT_PRIVATE_DIR
#define TAVEMONT_PRIVATE_DIR "../lib/tavemont"
#endif

namespace platform {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The generator restarts from this state at every program start, so every
// program sees the same sequence, as on a machine that nobody seeds.
constexpr std::uint32_t kRndSeed = 0x00050000u;

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string run_error_message(int number) {
  switch (number) {
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 64: return "Bad file name";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Unprintable error";
  }
}

void with_error_trap(const std::function<void()>& body, const std::function<bool(const RunError&)>& handler) {
  for (;;) {
    try {
      body();
      return;
    } catch (const RunError& error) {
      if (!handler(error)) throw;
    }
  }
}

// --- Keyboard ---

std::string Keyboard::inkey() {
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void Keyboard::push(std::string key) {
  if (!key.empty()) keys_.push_back(std::move(key));
}

bool Keyboard::empty() const { return keys_.empty(); }

void Keyboard::clear() { keys_.clear(); }

std::size_t Keyboard::size() const { return keys_.size(); }

// --- Machine ---

Machine::Machine(Backend& backend) : toolkit(*this), backend_(backend) {
  mouse_present_ = backend_.mouse_present();
  rnd_state_ = kRndSeed;
}

Machine::~Machine() = default;

void Machine::begin_program(std::string run_name) {
  program_name_ = std::move(run_name);
  rnd_state_ = kRndSeed;
}

std::string Machine::inkey() {
  backend_.pump(*this);
  std::string key = keyboard.inkey();
  if (key.empty()) {
    input_polled_ = true;
  } else {
    input_received_ = true;
  }
  return key;
}

std::string Machine::wait_key() {
  for (;;) {
    std::string key = inkey();
    if (!key.empty()) return key;
    idle();
  }
}

std::string Machine::input_line() {
  const int row = screen.cursor_row();
  const int start_column = screen.cursor_column();
  std::string text;
  // A line takes only what it shows: once the echo has filled the row, the
  // keys that would go past its end are ignored, as in the number fields.
  auto echo_column = [&](std::size_t index) { return start_column + static_cast<int>(index); };
  for (;;) {
    const std::string key = wait_key();
    if (keys::is_extended(key)) continue;  // extended keys do nothing in a typed line
    const char code = keys::first_code(key);
    if (code == keys::kEnterCode) break;
    if (code == keys::kBackspaceCode) {
      if (text.empty()) continue;
      text.pop_back();
      const int column = echo_column(text.size());
      screen.locate(row, column);
      screen.print(" ");
      screen.locate(row, column);
      continue;
    }
    if (static_cast<unsigned char>(code) < 32) continue;  // Esc, Tab and other controls are not part of a line
    const int column = echo_column(text.size());
    if (column > kTextColumns) continue;
    text.push_back(code);
    screen.locate(row, column);
    screen.print(key);
    if (column < kTextColumns) screen.locate(row, column + 1);
  }
  screen.locate(row, std::min(echo_column(text.size()), kTextColumns));
  screen.print_line();
  return text;
}

float Machine::input_single() { return text_value(input_line()); }

std::int32_t Machine::input_long() {
  const double value = text_value_double(input_line());
  const double clamped = std::clamp(value, -2147483648.0, 2147483647.0);
  return round_half_even(clamped);
}

// --- mouse driver ---

// As the driver's reset: the pointer hidden and drawn on page 0.
bool Machine::mouse_reset() {
  mouse_present_ = backend_.mouse_present();
  mouse_show_count_ = -1;
  mouse_page_ = 0;
  return mouse_present_;
}

bool Machine::mouse_present() const { return mouse_present_; }

// The driver's counter: hidden below 0, shown at 0; showing never raises it
// above 0, so one hide always hides again.
void Machine::mouse_show() {
  if (mouse_present_ && mouse_show_count_ < 0) ++mouse_show_count_;
}

void Machine::mouse_hide() {
  if (mouse_present_) --mouse_show_count_;
}

// A driver found at reset that the backend no longer has (a script's "mouse
// off") counts as gone at once.
bool Machine::mouse_shown() const { return mouse_present_ && backend_.mouse_present() && mouse_show_count_ >= 0; }

MouseState Machine::mouse_state() {
  input_polled_ = true;
  MouseState state;
  if (mouse_present_ && backend_.mouse_present()) {
    backend_.poll_mouse(*this);
    state.x = 2 * std::clamp(backend_.mouse_x(), 0, kScreenWidth - 1);
    state.y = std::clamp(backend_.mouse_y(), 0, kScreenHeight - 1);
    state.left = backend_.mouse_left();
    state.right = backend_.mouse_right();
  }
  // A button that went down or up is input the program now acts on.
  if (state.left != last_mouse_.left || state.right != last_mouse_.right) input_received_ = true;
  last_mouse_ = state;
  return state;
}

void Machine::set_mouse_page(int page) { mouse_page_ = page; }

int Machine::mouse_page() const { return mouse_page_; }

void Machine::call_interrupt(int number, Registers& registers) {
  if (number == 0x33) {
    // Without a driver the interrupt does nothing.
    if (mouse_present_ && registers.ax == 0x1D) set_mouse_page(registers.bx);
    return;
  }
  if (number == 0x21 && (registers.ax >> 8) == 0x19) {
    const int drive = std::clamp(backend_.default_drive(), 0, 25);
    registers.ax = static_cast<std::uint16_t>((registers.ax & 0xFF00) | drive);
  }
}

// --- time ---

// A program that reads the clock may be in the middle of a long
// computation; the backend shows what it drew meanwhile.
double Machine::time_of_day() {
  clock_read_ = true;
  backend_.computing(*this);
  return backend_.time_of_day();
}

std::int32_t Machine::time_of_day_whole() { return round_half_even(time_of_day()); }

// A reading earlier than the start by more than a rounding step means the
// clock went through midnight. A start rounded up past the current reading
// (a whole-second start) counts as no time passed.
double Machine::seconds_since(double start) {
  double elapsed = time_of_day() - start;
  if (elapsed < -1.0) elapsed += kSecondsPerDay;
  return std::max(elapsed, 0.0);
}

void Machine::idle() {
  backend_.idle(*this);
  input_polled_ = false;
  input_received_ = false;
  clock_read_ = false;
}

void Machine::delay(double seconds) {
  const double start = time_of_day();
  while (seconds_since(start) < seconds) idle();
}

// A 32-bit linear congruential generator; the top 24 bits make the single,
// which is therefore exact and below 1.
float Machine::rnd() {
  rnd_state_ = rnd_state_ * 1664525u + 1013904223u;
  return static_cast<float>(rnd_state_ >> 8) / 16777216.0f;
}

// --- files ---

void Machine::set_program_dir(std::string dir) { program_dir_ = std::move(dir); }

std::string Machine::program_dir() const { return program_dir_.empty() ? suite_program_dir() : program_dir_; }

std::string program_dir_for(const std::filesystem::path& executable, std::string_view private_dir) {
  const std::filesystem::path beside = executable.parent_path();
  const std::filesystem::path installed = (beside / private_dir).lexically_normal();
  std::error_code error;
  return std::filesystem::is_directory(installed, error) ? installed.string() : beside.string();
}

std::string suite_program_dir() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program_dir_for(exe, TAVEMONT_PRIVATE_DIR);
}

std::vector<std::uint8_t> Machine::load_data_file(std::string_view name) {
  namespace fs = std::filesystem;
  const fs::path dir = program_dir();
  fs::path path = dir / std::string(name);
  std::error_code error;
  if (!fs::is_regular_file(path, error) && error != std::errc::permission_denied) {
    // The original names are upper case; a file copied under another case is
    // still the file.
    path.clear();
    for (const auto& entry : fs::directory_iterator(dir, error)) {
      if (same_name_ignoring_case(entry.path().filename().string(), name) && entry.is_regular_file(error)) {
        path = entry.path();
        break;
      }
    }
    if (path.empty()) throw RunError{53, "load " + std::string(name)};
  }
  // A file that is there but may not be read is no missing file: the error
  // says that it cannot be read and why. 75 is the original machine's error
  // for a file it is refused access to; anything else the system refuses is
  // a device error.
  auto cannot_read = [&](int system_error) {
    if (system_error == ENOENT) return RunError{53, "load " + std::string(name)};  // gone since it was seen
    const int number = system_error == EACCES || system_error == EPERM ? 75 : 57;
    return RunError{number, "load " + path.string() + ": it cannot be read: " + std::strerror(system_error)};
  };
  errno = 0;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) throw cannot_read(errno != 0 ? errno : EIO);
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const int read_error = std::ferror(in) != 0 ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(in);
  if (read_error != 0) throw cannot_read(read_error);
  return bytes;
}

// --- hand-over ---

void Machine::set_program_catalogue(std::function<bool(std::string_view)> registered) {
  registered_ = std::move(registered);
}

bool Machine::program_present(std::string_view run_name) {
  if (registered_ && !registered_(run_name)) return false;
  return backend_.program_present(run_name);
}

void Machine::run_program(std::string_view run_name) {
  if (!program_present(run_name)) throw RunError{53, "run " + std::string(run_name)};
  throw HandOver{std::string(run_name), false};
}

void Machine::chain_program(std::string_view run_name) {
  if (!program_present(run_name)) throw RunError{53, "chain " + std::string(run_name)};
  throw HandOver{std::string(run_name), true};
}

void Machine::end_suite() { throw HandOver{std::string(), false}; }

void Machine::report_text_cut(std::string_view lost) {
  if (text_cut_observer_) text_cut_observer_(lost);
}

void Machine::set_text_cut_observer(std::function<void(std::string_view lost)> observer) {
  text_cut_observer_ = std::move(observer);
}

}  // namespace platform
