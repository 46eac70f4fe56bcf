#include "e2e/real_window.hpp"

#include <gtest/gtest.h>

#include "replay/replay.hpp"
#include "state/game.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace astrel::testing {
namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

int Spawn(const std::vector<std::string>& argv, const std::string& display, const Environment& environment = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  // Leaks are checked in the real game too; only the system's D-Bus library,
  // which keeps a little memory to the end, is suppressed.
  setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
  // The game's autosaves of the ends of turn played here go to the build
  // folder, never to the player's own saves.
  setenv("XDG_DATA_HOME", ASTREL_BINARY_DIR "/test-home", 0);
  // The window's settings of one game never reach another's start.
  setenv("XDG_CONFIG_HOME", (ASTREL_BINARY_DIR "/test-home/config/" + std::to_string(getpid())).c_str(), 1);
  setenv("LSAN_OPTIONS", "suppressions=" ASTREL_SOURCE_DIR "/tests/e2e/lsan_suppressions.txt", 1);
#if defined(__SANITIZE_ADDRESS__)
  // The GL driver that SDL loads for its renderer leaves memory too, and is
  // unloaded before the leak check, so its leaks name no library to
  // suppress: the sanitizer build draws with SDL's software renderer (the
  // normal build's real-window tests keep the GL one).
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // The game's standard output is not looked at; if it cannot be sent to
  // /dev/null it simply goes where the test's goes.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) {
  }
  execvp(args[0], args.data());
  _exit(127);
}

// A settings folder of the game's own, so that what one game writes there
// (its window's size and place) never reaches the start of another.
std::string SettingsHome(HoverBoxes hover) {
  static int games = 0;
  const bool on = hover == HoverBoxes::On;
  const std::string home = std::string(ASTREL_BINARY_DIR) + "/test-home/config/" + std::to_string(getpid()) + "-" +
                           std::to_string(++games);
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home + "/astrel");
  std::ofstream(home + "/astrel/settings.ini") << "[game]\nhover_details=" << (on ? "on" : "off") << "\n";
  return home;
}

// Allows 50 waits of 20 ms, about a second, before SIGKILL. waitpid also collects the ended child,
// which would otherwise stay as a zombie. Ids of 0 and below are turned away because kill would
// take them as a group of processes, 0 being the test's own.
void Stop(int pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The faketime library of the Debian package, wherever the machine keeps it.
std::string FaketimeLibrary() {
  namespace fs = std::filesystem;
  // With an error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  std::error_code ec;
  for (const auto& dir : fs::directory_iterator("/usr/lib", ec)) {
    const fs::path candidate = dir.path() / "faketime" / "libfaketime.so.1";
    if (fs::exists(candidate, ec)) return candidate.string();
  }
  return "";
}

// The game's wall clock held at midnight while its timer, which runs on the
// monotonic clock, goes on. The sanitizers' runtime accepts the preloaded
// library ahead of it.
Environment StoppedClock(const std::string& library) {
  return {{"LD_PRELOAD", library},
          {"FAKETIME", "2026-01-01 00:00:00"},
          {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
          {"TZ", "UTC"},
          {"ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0"}};
}

// SDL turns SIGTERM into the quit event that closing the window sends.
int StopAndWait(int pid) {
  // Gives the program 250 waits of 20 ms, about five seconds, to end by itself. The result is its
  // exit status, or -1 if there was no process, a signal ended it or it had to be killed.
  if (pid <= 0) return -1;
  kill(pid, SIGTERM);
  for (int i = 0; i < 250; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    Sleep(20);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

}  // namespace

RealWindow::RealWindow(int screenWidth, int screenHeight, GameClock clock, HoverBoxes hover)
    : RealWindow(screenWidth, screenHeight, ASTREL_BINARY_DIR "/astrel", "Astrel v2.0", {}, clock, hover) {}

RealWindow::RealWindow(int screenWidth, int screenHeight, const std::string& program, const std::string& title,
                       const std::vector<std::string>& serverOptions, GameClock clock, HoverBoxes hover) {
  Environment environment;
  if (clock == GameClock::StoppedAtMidnight) {
    const std::string library = FaketimeLibrary();
    if (library.empty()) {
      problem_ = "no libfaketime.so.1 (Debian package faketime)";
      return;
    }
    environment = StoppedClock(library);
  }
  environment.emplace_back("XDG_CONFIG_HOME", SettingsHome(hover));
  Start(screenWidth, screenHeight, {program}, title, serverOptions, environment, false);
}

RealWindow::RealWindow(int screenWidth, int screenHeight, const GameStart& start) {
  std::vector<std::string> argv = {ASTREL_BINARY_DIR "/astrel"};
  argv.insert(argv.end(), start.Arguments.begin(), start.Arguments.end());
  // The window manager's title font comes from the server's built-in ones.
  const std::vector<std::string> server =
      start.WindowManager ? std::vector<std::string>{"-fp", "built-ins"} : std::vector<std::string>{};
  // The hover boxes stay off unless the test gives settings of its own.
  Environment environment = start.Environment;
  if (std::none_of(environment.begin(), environment.end(), [](const auto& e) { return e.first == "XDG_CONFIG_HOME"; }))
    environment.emplace_back("XDG_CONFIG_HOME", SettingsHome(HoverBoxes::Off));
  Start(screenWidth, screenHeight, argv, "Astrel v2.0", server, environment, start.WindowManager);
}

void RealWindow::Start(int screenWidth, int screenHeight, const std::vector<std::string>& argv,
                       const std::string& title, const std::vector<std::string>& serverOptions,
                       const std::vector<std::pair<std::string, std::string>>& environment, bool windowManager) {
  // Xvfb picks a free display number itself and tells it through a pipe, so
  // parallel test runs never meet, nor meet a display that is already there.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    problem_ = "no pipe for Xvfb";
    return;
  }
  std::vector<std::string> server = {"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                     std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                                     "-nolisten", "tcp"};
  server.insert(server.end(), serverOptions.begin(), serverOptions.end());
  xvfbPid_ = Spawn(server, "");
  close(pipeFds[1]);
  std::string number;
  pollfd wait{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (number.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1)
    number += c;
  close(pipeFds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    problem_ = "Xvfb did not start";
    return;
  }
  display_ = ":" + number;
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) {
    problem_ = "cannot reach Xvfb on " + display_;
    return;
  }
  XCloseDisplay(x);
  if (windowManager && !StartWindowManager()) return;
  gamePid_ = Spawn(argv, display_, environment);
  std::string found;
  for (int i = 0; i < 150 && found.empty(); ++i) {
    Sleep(100);
    Xdotool("search --onlyvisible --name '^" + title + "$'", &found);
  }
  if (found.empty()) {
    problem_ = "the window \"" + title + "\" did not appear";
    return;
  }
  window_ = std::stoul(found.substr(0, found.find('\n')));
  std::string geometry;
  Xdotool("getwindowgeometry --shell " + std::to_string(window_), &geometry);
  auto value = [&](const std::string& key) {
    const auto at = geometry.find(key + "=");
    return at == std::string::npos ? 0 : std::atoi(geometry.c_str() + at + key.size() + 1);
  };
  width_ = value("WIDTH");
  height_ = value("HEIGHT");
  scale_ = std::max(1, width_ / 640);
  Settle(500);
}

// The id is cleared because the process has been collected and the system may reuse the number;
// the destructor then leaves it alone, and a second call returns -1.
int RealWindow::Close() {
  const int status = StopAndWait(gamePid_);
  gamePid_ = 0;
  return status;
}

int RealWindow::CloseAsTheWindowManagerAsks(int timeoutMs) {
  Display* x = XOpenDisplay(display_.c_str());
  if (x == nullptr || window_ == 0) {
    if (x != nullptr) XCloseDisplay(x);
    return -1;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, window_, False, NoEventMask, &e);
  XFlush(x);
  XCloseDisplay(x);
  return WaitForExit(timeoutMs);
}

int RealWindow::Signal(int signal, int timeoutMs) {
  if (gamePid_ <= 0) return -1;
  kill(gamePid_, signal);
  return WaitForExit(timeoutMs);
}

// Sends no signal, only polls for the game to end by itself. After a timeout the game still runs
// and keeps its id, so the destructor can stop it. -1 also stands for an end by signal.
int RealWindow::WaitForExit(int timeoutMs) {
  for (int waited = 0; gamePid_ > 0 && waited < timeoutMs; waited += 20) {
    int status = 0;
    if (waitpid(gamePid_, &status, WNOHANG) == gamePid_) {
      gamePid_ = 0;
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    Sleep(20);
  }
  return -1;
}

bool RealWindow::StartWindowManager() {
  wmPid_ = Spawn({"evilwm", "-fn", "fixed"}, display_);
  // Ready once it names itself on the root window, as EWMH asks.
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return false;
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  bool ready = false;
  for (int i = 0; i < 250 && !ready; ++i) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    ready = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type, &format, &items,
                               &after, &data) == Success &&
            items > 0;
    if (data) XFree(data);
    if (!ready) Sleep(20);
  }
  XCloseDisplay(x);
  if (!ready) problem_ = "the window manager evilwm did not start";
  return ready;
}

void RealWindow::Refresh() {
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return;
  XWindowAttributes a{};
  if (XGetWindowAttributes(x, window_, &a)) {
    width_ = a.width;
    height_ = a.height;
    scale_ = std::max(1, width_ / 640);
  }
  XCloseDisplay(x);
}

bool RealWindow::WaitForClientSize(int width, int height, int timeoutMs) {
  for (int waited = 0;; waited += 20) {
    Refresh();
    if (width_ == width && height_ == height) return true;
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
}

void RealWindow::ResizeTo(int width, int height) {
  // Moved to the screen's corner first, so that all of it stays on the
  // screen, where its pixels can be read.
  Xdotool("windowmove " + std::to_string(window_) + " 0 0");
  Xdotool("windowsize " + std::to_string(window_) + " " + std::to_string(width) + " " + std::to_string(height));
}

void RealWindow::MoveToWindowPixel(int x, int y) {
  Xdotool("mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " + std::to_string(y));
}

std::vector<std::uint32_t> RealWindow::WindowPixels() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_, 0xFF000000u);
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return pixels;
  // A window that changed its size since Refresh() fails the read; Xlib's
  // own handler would end the test program for it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XImage* image = XGetImage(x, window_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                            AllPlanes, ZPixmap);
  if (image) {
    for (int y = 0; y < height_; ++y)
      for (int px = 0; px < width_; ++px)
        pixels[static_cast<std::size_t>(y) * width_ + px] =
            static_cast<std::uint32_t>(XGetPixel(image, px, y)) & 0xFFFFFFu;
    XDestroyImage(image);
  }
  XCloseDisplay(x);
  return pixels;
}

RealWindow::~RealWindow() {
  Stop(gamePid_);
  Stop(wmPid_);
  Stop(xvfbPid_);
}

// The line runs through a shell, so callers must quote what the shell would interpret. The result
// is true only for exit status 0; output loses its trailing newlines and spaces but keeps the
// inner ones.
bool RealWindow::Xdotool(const std::string& args, std::string* output) {
  const std::string command = "DISPLAY=" + display_ + " xdotool " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
  const int status = pclose(pipe);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (output) *output = text;
  return status == 0;
}

void RealWindow::MoveTo(int canvasX, int canvasY) {
  // Aims at the middle of the scaled block: at scale 2, canvas x 100 becomes window x 201.
  const int half = scale_ / 2;
  Xdotool("mousemove --window " + std::to_string(window_) + " " + std::to_string(canvasX * scale_ + half) + " " +
          std::to_string(canvasY * scale_ + half));
}

void RealWindow::Click(int canvasX, int canvasY) {
  MoveTo(canvasX, canvasY);
  // Gives the game time to take in the move before the button goes down.
  Sleep(60);
  Xdotool("click 1");
}

void RealWindow::ButtonDown() { Xdotool("mousedown 1"); }

void RealWindow::ButtonUp() { Xdotool("mouseup 1"); }

// The key stays down until KeyUp, so it also applies to the mouse input in between.
void RealWindow::KeyDown(const std::string& xdotoolKey) { Xdotool("keydown " + xdotoolKey); }

void RealWindow::KeyUp(const std::string& xdotoolKey) { Xdotool("keyup " + xdotoolKey); }

void RealWindow::Press(int canvasX, int canvasY, int button) {
  MoveTo(canvasX, canvasY);
  Sleep(60);
  Xdotool("mousedown " + std::to_string(button));
}

// The move happens with the button still held, so the game sees a drag to this point before the
// release.
void RealWindow::Release(int canvasX, int canvasY, int button) {
  MoveTo(canvasX, canvasY);
  Sleep(60);
  Xdotool("mouseup " + std::to_string(button));
}

void RealWindow::Keys(const std::string& keys) { Xdotool("key --delay 30 " + keys); }

// X numbers the wheel's notches as clicks of buttons 4 (up) and 5 (down).
void RealWindow::Wheel(int notches) {
  if (notches == 0) return;
  Xdotool("click --repeat " + std::to_string(notches > 0 ? notches : -notches) + " --delay 30 " +
          (notches > 0 ? "4" : "5"));
}

void RealWindow::Settle(int milliseconds) { Sleep(milliseconds); }

Surface RealWindow::Canvas() {
  Surface canvas(640, 400);
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) return canvas;
  XImage* image = XGetImage(x, window_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                            AllPlanes, ZPixmap);
  if (image) {
    // Keeps the 24 colour bits, which leaves the top byte free for the mark set below.
    auto pixel = [&](int x, int y) { return static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu; };
    for (int y = 0; y < 400 && y * scale_ < height_; ++y)
      for (int cx = 0; cx < 640 && cx * scale_ < width_; ++cx) {
        const std::uint32_t top = pixel(cx * scale_, y * scale_);
        // Every pixel of the block shows the canvas pixel; a block that
        // does not gets a value no canvas pixel has.
        bool whole = true;
        for (int by = 0; by < scale_ && whole && y * scale_ + by < height_; ++by)
          for (int bx = 0; bx < scale_ && whole && cx * scale_ + bx < width_; ++bx)
            whole = pixel(cx * scale_ + bx, y * scale_ + by) == top;
        // A mixed block whose corner is 0x202020 becomes 0xFF202020, so DifferentPixels counts it
        // as different.
        canvas.Set(cx, y, whole ? top : (top | 0xFF000000u));
      }
    XDestroyImage(image);
  }
  XCloseDisplay(x);
  return canvas;
}

// Returns the last picture taken even when it never matched, so the caller still has to compare.
// Only the sleeps count towards the timeout; the time for taking pictures comes on top.
Surface RealWindow::CanvasOnceLike(const Surface& expected, int timeoutMs) {
  Surface shown = Canvas();
  for (int waited = 0; waited < timeoutMs && DifferentPixels(shown, expected) != 0; waited += 100) {
    Sleep(100);
    shown = Canvas();
  }
  return shown;
}

std::string ReplayAt(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Ends without a tick after the release, so a caller can choose what follows; ReplayClick adds
// two.
std::string ReplayBareClick(int x, int y) {
  return "move " + ReplayAt(x, y) + "\ntick\ndown " + ReplayAt(x, y) + " 1\nup " + ReplayAt(x, y) + " 1\n";
}

std::string ReplayClick(int x, int y) { return ReplayBareClick(x, y) + "tick 2\n"; }

// Each step replays the whole script from the start, so the comparison covers everything done so
// far. A mismatch is recorded and the remaining steps still run.
std::string ClickAsInTheReplay(RealWindow& window, const std::vector<ClickStep>& steps) {
  std::string script;
  for (const ClickStep& step : steps) {
    window.Click(step.x, step.y);
    window.Settle(step.settleMs);
    script += ReplayClick(step.x, step.y);
    const Surface expected = ReplayCanvas(script);
    EXPECT_EQ(DifferentPixels(window.CanvasOnceLike(expected), expected), 0) << step.what;
  }
  return script;
}

Surface ReplayCanvas(const std::string& script) {
  Replay replay(ASTREL_BINARY_DIR "/Data");
  std::istringstream in(script);
  replay.Run(in);
  return replay.GameState().Window;
}

// Compares whole 32-bit values over 640 by 400 pixels, so Canvas's mark in the top byte counts as
// a difference.
int DifferentPixels(const Surface& a, const Surface& b) {
  int n = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 640; ++x) n += a.Get(x, y) != b.Get(x, y);
  return n;
}

}  // namespace astrel::testing
