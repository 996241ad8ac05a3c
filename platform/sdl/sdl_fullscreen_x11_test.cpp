// Alt+Enter in a real X server: the suite's own binary in a window on a
// virtual X server (Xvfb) of its own, without a window manager and with one,
// toggled to full screen and back by real key presses. After each toggle the
// picture inside the window, read back from the X server, must be the replay
// tool's picture of the same page, whole and at 4:3, and the window must
// cover the display (full screen) or be its old size again. Where no X server
// can be started the test is skipped and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/png.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_view.h"

// Last: Xlib's macros (None, Bool, True) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDisplayWidth = 1280;
constexpr int kDisplayHeight = 1024;
// Generous: the sanitizer build starts the suite slowly. A deadline only ends
// a wait that would otherwise never end; no time is asserted.
constexpr auto kPatience = std::chrono::seconds(60);

std::string bin_dir() {
  const char* dir = std::getenv("TAVEMONT_BIN");
  return dir != nullptr ? dir : ".";
}

// The program's full path, found on PATH; empty when it is not there.
std::string on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path candidate = fs::path(dir) / name;
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// A process of the test's own, ended at the end (SIGTERM, then SIGKILL).
class Child {
 public:
  // argv[0] is the program's path. `environment` entries NAME=VALUE replace
  // or add to the test's own; NAME= alone removes NAME. The child's standard
  // output goes to standard error; `keep_fd` stays open in the child.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int keep_fd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    for (const std::string& setting : environment) {
      const std::string name = setting.substr(0, setting.find('=') + 1);
      std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
      if (setting.size() > name.size()) env.push_back(setting);
    }
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(STDERR_FILENO, STDOUT_FILENO);
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keep_fd) close(fd);
      }
      execve(args[0], args.data(), envp.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGTERM);
    if (!wait_exit(std::chrono::seconds(10))) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  void terminate() const { kill(pid_, SIGTERM); }

  // The exit status once the child has ended within the time given.
  std::optional<int> wait_exit(Clock::duration patience) {
    const auto limit = Clock::now() + patience;
    while (!status_ && Clock::now() < limit) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// The replay tool's picture of the page the suite shows first. The files
// are named after the case and the process: the other case, and another
// build's run of this one, may run beside it.
std::optional<RgbImage> replayed_first_page(const std::string& name, std::string& why) {
  const std::string stem = ::testing::TempDir() + "fullscreen_" + name + "_" + std::to_string(getpid());
  const std::string png = stem + "_replayed.png";
  const std::string script = stem + "_replayed.txt";
  std::ofstream(script) << "png " << png << "\n";
  const std::string command = bin_dir() + "/tavemont --replay " + script + " > /dev/null";
  if (std::system(command.c_str()) != 0) {
    why = "the replay failed: " + command;
    return std::nullopt;
  }
  std::ifstream in(png, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<RgbImage> image = decode_png(bytes);
  if (!image) {
    why = "the replay wrote no picture to " + png;
    return image;
  }
  std::error_code ignored;
  fs::remove(png, ignored);
  fs::remove(script, ignored);
  return image;
}

// What the X server shows inside a window: its size, and its pixels as they
// stand on the screen (what lies outside the screen is black).
struct Seen {
  int width = 0, height = 0;
  RgbImage image;
};

// The test's own X connection, with an error handler that ignores what a
// window that went away at the wrong moment would cause.
class XConnection {
 public:
  explicit XConnection(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~XConnection() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  Display* get() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }

  // The suite's window, once it is shown.
  Window suite_window() const { return find(root()); }

  bool window_manager_runs() const {
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, root(), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data);
    if (data != nullptr) XFree(data);
    return count == 1;
  }

  void press_alt_enter(Window window) const {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
    const KeyCode enter = XKeysymToKeycode(display_, XK_Return);
    XTestFakeKeyEvent(display_, alt, True, 0);
    XTestFakeKeyEvent(display_, enter, True, 0);
    XTestFakeKeyEvent(display_, enter, False, 0);
    XTestFakeKeyEvent(display_, alt, False, 0);
    XSync(display_, False);
  }

  std::optional<Seen> seen(Window window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root(), 0, 0, &x, &y, &child);
    Seen seen{attributes.width, attributes.height, {attributes.width, attributes.height, {}}};
    seen.image.pixels.assign(static_cast<std::size_t>(seen.width) * static_cast<std::size_t>(seen.height), 0);
    XImage* shot = XGetImage(display_, root(), 0, 0, kDisplayWidth, kDisplayHeight, AllPlanes, ZPixmap);
    if (shot == nullptr) return std::nullopt;
    for (int row = 0; row < seen.height; ++row) {
      for (int column = 0; column < seen.width; ++column) {
        const int sx = x + column, sy = y + row;
        if (sx < 0 || sy < 0 || sx >= kDisplayWidth || sy >= kDisplayHeight) continue;
        seen.image.pixels[static_cast<std::size_t>(row * seen.width + column)] =
            static_cast<std::uint32_t>(XGetPixel(shot, sx, sy) & 0xFFFFFF);
      }
    }
    XDestroyImage(shot);
    return seen;
  }

 private:
  Window find(Window window) const {
    char* name = nullptr;
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
      const bool ours = std::strcmp(name, "Tavemont") == 0;
      XFree(name);
      XWindowAttributes attributes{};
      if (ours && XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable) {
        return window;
      }
    }
    Window root_return = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, window, &root_return, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) found = find(children[i]);
    if (children != nullptr) XFree(children);
    return found;
  }

  Display* display_;
};

// Whether the window shows the page whole at 4:3: the middle of each page
// pixel in the largest 4:3 box centred in the window has the page pixel's
// colour (the picture is smoothed, so a little either way is allowed).
std::string picture_difference(const Seen& seen, const RgbImage& page) {
  const sdl::Rect box = sdl::letterbox(seen.width, seen.height);
  int differing = 0;
  std::string first;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int wx = box.x + (2 * x + 1) * box.w / (2 * kScreenWidth);
      const int wy = box.y + (2 * y + 1) * box.h / (2 * kScreenHeight);
      const std::uint32_t got = seen.image.pixels[static_cast<std::size_t>(wy * seen.width + wx)];
      const std::uint32_t want = page.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
      bool close = true;
      for (int shift : {0, 8, 16}) {
        close =
            close && std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) <= 24;
      }
      if (close) continue;
      if (differing++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "the first at page pixel (%d,%d): %06X shown, %06X replayed", x, y, got, want);
        first = text;
      }
    }
  }
  if (differing == 0) return {};
  return std::to_string(differing) + " page pixels differing, " + first;
}

struct Setting {
  const char* name;
  bool window_manager;
};

void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

class FullscreenInX : public ::testing::TestWithParam<Setting> {};

TEST_P(FullscreenInX, AltEnterShowsTheWholePageFullScreenAndBackInTheWindow) {
  const std::string xvfb = on_path("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "no X server can be started: Xvfb is not installed (package xvfb)";
  const std::string manager = GetParam().window_manager ? on_path("openbox") : "";
  if (GetParam().window_manager && manager.empty()) {
    GTEST_SKIP() << "no window manager to try: openbox is not installed (package openbox)";
  }
  std::string why;
  const std::optional<RgbImage> page = replayed_first_page(GetParam().name, why);
  ASSERT_TRUE(page) << why;

  // The server picks a free display and writes its number to the pipe.
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  Child server({xvfb, "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                std::to_string(kDisplayWidth) + "x" + std::to_string(kDisplayHeight) + "x24", "-nolisten", "tcp"},
               {}, pipe_fds[1]);
  close(pipe_fds[1]);
  std::string number;
  pollfd readable{pipe_fds[0], POLLIN, 0};
  for (char c = 0; poll(&readable, 1, 20000) > 0 && read(pipe_fds[0], &c, 1) == 1 && c != '\n';) number += c;
  close(pipe_fds[0]);
  if (number.empty()) GTEST_SKIP() << "no X server can be started: " << xvfb << " did not start";
  const std::string display = ":" + number;
  XConnection x(display);
  if (x.get() == nullptr) GTEST_SKIP() << "no X server can be started: cannot connect to " << display;

  std::optional<Child> window_manager;
  if (!manager.empty()) {
    window_manager.emplace(std::vector<std::string>{manager, "--sm-disable"},
                           std::vector<std::string>{"DISPLAY=" + display});
    const auto limit = Clock::now() + kPatience;
    while (!x.window_manager_runs() && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(x.window_manager_runs()) << manager << " did not start";
  }

  // The suite's sanitizer build would report the system libraries' own
  // leaks at its end; ./test names the same file.
  const std::string suppressions = std::string(TAVEMONT_SOURCE_DIR) + "/tools/lsan_suppressions.txt";
  const char* lsan = std::getenv("LSAN_OPTIONS");
  Child suite({bin_dir() + "/tavemont"},
              {"DISPLAY=" + display, "SDL_VIDEODRIVER=", "WAYLAND_DISPLAY=",
               "LSAN_OPTIONS=" + std::string(lsan ? lsan : "suppressions=" + suppressions + ":print_suppressions=0")});
  ASSERT_TRUE(suite.started());

  Window window = 0;
  for (const auto limit = Clock::now() + kPatience; window == 0 && Clock::now() < limit;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    window = x.suite_window();
  }
  ASSERT_NE(window, 0u) << "the suite's window never appeared on " << display;

  // Waits until the window has the size and shows the page; on a deadline
  // says what it showed last and writes that picture out.
  auto expect_shown = [&](const char* when, int width, int height) {
    std::optional<Seen> last;
    std::string difference;
    for (const auto limit = Clock::now() + kPatience; Clock::now() < limit;) {
      if (std::optional<Seen> seen = x.seen(window)) {
        difference = picture_difference(*seen, *page);
        if (seen->width == width && seen->height == height && difference.empty()) return;
        last = std::move(seen);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::string what = "nothing could be read from the window";
    if (last) {
      const std::string shot = ::testing::TempDir() + "fullscreen_" + GetParam().name + "_" + when + ".png";
      const std::vector<std::uint8_t> bytes = encode_png(last->image);
      std::ofstream(shot, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      what = "a " + std::to_string(last->width) + "x" + std::to_string(last->height) + " window with " +
             (difference.empty() ? "the page whole" : difference) + " (the picture is " + shot + ")";
    }
    ADD_FAILURE() << when << ": expected a " << width << "x" << height << " window with the page whole; saw " << what;
  };

  std::optional<Seen> start = x.seen(window);
  ASSERT_TRUE(start);
  const int windowed_width = start->width, windowed_height = start->height;
  expect_shown("at_start", windowed_width, windowed_height);
  x.press_alt_enter(window);
  expect_shown("full_screen", kDisplayWidth, kDisplayHeight);
  x.press_alt_enter(window);
  expect_shown("back_in_the_window", windowed_width, windowed_height);

  // Ended as a window system ends a program: cleanly, and with nothing
  // leaked where the build looks for leaks.
  suite.terminate();
  EXPECT_EQ(suite.wait_exit(kPatience), std::optional<int>(0));
}

INSTANTIATE_TEST_SUITE_P(Xvfb, FullscreenInX,
                         ::testing::Values(Setting{"without_a_window_manager", false},
                                           Setting{"with_a_window_manager", true}),
                         [](const ::testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
