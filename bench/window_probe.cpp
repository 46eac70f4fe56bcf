// Starts the game on the X display in $DISPLAY and reports what a player
// feels of its window: how soon the splash and the main window show their
// first picture, the memory and threads it holds, the processor time it
// takes on a still star map, on the planet screen and on the moving combat
// display, the ticks per second it keeps, and how long the frames of an end
// of turn stay up, the autosave after it included. bench/window_bench.sh
// runs it under a private Xvfb, once for each way the window can show the
// canvas. A game argument "--load FILE" starts it from a save.
//
//   astrel_window_probe ASTREL [STAR_MAP_SECONDS [GAME_ARGUMENT...]]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture_fit.hpp"
#include "shell/scale_mode.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// A value of /proc/PID/status such as "VmHWM:  40960 kB", as a number.
long StatusValue(int pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
  return -1;
}

// User plus system time of the process, in seconds.
double CpuSeconds(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) {
      stime = std::atol(field.c_str());
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// True once any pixel of the window is not black: its first picture is up.
// Eight rows across the window are enough to tell, and reading so little
// keeps the probe from lagging behind the picture.
bool ShowsAPicture(Display* x, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(x, w, &a) || a.map_state != IsViewable) return false;
  for (int k = 1; k <= 8; ++k) {
    XImage* row = XGetImage(x, w, 0, a.height * k / 9, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
    if (!row) return false;
    bool any = false;
    for (int px = 0; px < a.width && !any; ++px) any = (XGetPixel(row, px, 0) & 0xFFFFFF) != 0;
    XDestroyImage(row);
    if (any) return true;
  }
  return false;
}

std::string WindowName(Display* x, Window w) {
  char* name = nullptr;
  std::string result;
  if (XFetchName(x, w, &name) && name) result = name;
  if (name) XFree(name);
  return result;
}

// A window of that name anywhere below `w`: under a window manager the
// game's window maps inside the manager's frame, not on the root window.
Window FindNamed(Display* x, Window w, const std::string& name) {
  if (WindowName(x, w) == name) return w;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x, w, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindNamed(x, children[i], name);
  if (children) XFree(children);
  return found;
}

// The game's --tick-stats lines:
// "tick-stats ticks=N elapsed-us=E longest-gap-us=G screen=S".
struct TickStats {
  long ticks = 0;
  double seconds = 0;
  long longestGapUs = 0;
};

class StatsReader {
 public:
  explicit StatsReader(int fd) : fd_(fd) { fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK); }
  // Reads what the game has written; adds the lines to `into` when given.
  void Drain(TickStats* into) {
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd_, buffer, sizeof buffer)) > 0) pending_.append(buffer, static_cast<size_t>(n));
    for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      long ticks = 0, elapsed = 0, gap = 0, screen = 0;
      if (std::sscanf(line.c_str(), "tick-stats ticks=%ld elapsed-us=%ld longest-gap-us=%ld screen=%ld", &ticks,
                      &elapsed, &gap, &screen) == 4) {
        sawStats_ = true;
        if (into) {
          into->ticks += ticks;
          into->seconds += static_cast<double>(elapsed) / 1e6;
          into->longestGapUs = std::max(into->longestGapUs, gap);
        }
      } else if (!line.empty()) {
        std::fprintf(stderr, "astrel: %s\n", line.c_str());
      }
    }
  }
  bool SawStats() const { return sawStats_; }

 private:
  int fd_;
  std::string pending_;
  bool sawStats_ = false;
};

struct Phase {
  double cpuShare = 0;
  long threads = 0;
  TickStats ticks;
};

Phase Measure(int pid, StatsReader& stats, double seconds) {
  Phase phase;
  stats.Drain(nullptr);  // what came before belongs to the previous screen
  const double cpuStart = CpuSeconds(pid);
  const auto start = Clock::now();
  while (MsSince(start) < seconds * 1000) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    phase.threads = std::max(phase.threads, StatusValue(pid, "Threads"));
    stats.Drain(&phase.ticks);
  }
  phase.cpuShare = (CpuSeconds(pid) - cpuStart) / (MsSince(start) / 1000);
  return phase;
}

void PrintPhase(const char* what, const Phase& p, bool haveStats) {
  std::printf("%-22s CPU %5.1f%% of one core, threads %ld", what, 100 * p.cpuShare, p.threads);
  if (haveStats && p.ticks.seconds > 0)
    std::printf(", %.1f ticks/s, longest gap %.1f ms", static_cast<double>(p.ticks.ticks) / p.ticks.seconds,
                static_cast<double>(p.ticks.longestGapUs) / 1000);
  std::printf("\n");
}

// A click on a canvas pixel, through the placement the game gives the
// canvas in the window.
void Click(Window w, const astrel::Placement& p, int cx, int cy) {
  const int x = p.X + (2 * cx + 1) * p.Width / 1280, y = p.Y + (2 * cy + 1) * p.Height / 800;
  const std::string command = "xdotool mousemove --window " + std::to_string(w) + " " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1 >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "xdotool failed\n");
}

// One row of the window's picture, to tell when it changes.
std::vector<unsigned long> WindowRow(Display* x, Window w, int y) {
  XWindowAttributes a{};
  std::vector<unsigned long> pixels;
  if (!XGetWindowAttributes(x, w, &a) || y < 0 || y >= a.height) return pixels;
  XImage* row = XGetImage(x, w, 0, y, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
  if (!row) return pixels;
  pixels.reserve(static_cast<std::size_t>(a.width));
  for (int px = 0; px < a.width; ++px) pixels.push_back(XGetPixel(row, px, 0) & 0xFFFFFF);
  XDestroyImage(row);
  return pixels;
}

// The frames of one end of turn as a player sees them: from a click on
// "END OF TURN" the row through the progress window's percentage is watched
// until it has stood still for a second; each change starts a frame. The
// last frame of the turn is the one the autosave would hold up.
struct TurnFrames {
  int frames = 0;
  double untilStillMs = 0;  // from the click to the last change
  double longestMs = 0;     // the longest frame
  double lastMs = 0;        // the last frame: up to the picture after the turn
};

TurnFrames WatchEndOfTurn(Display* x, Window w, const astrel::Placement& p) {
  TurnFrames turn;
  const int y = p.Y + (2 * 158 + 1) * p.Height / 800;
  std::vector<unsigned long> shown = WindowRow(x, w, y);
  Click(w, p, 607, 9);
  const auto click = Clock::now();
  std::vector<double> changes;
  auto lastChange = Clock::now();
  while (MsSince(lastChange) < 1000 && MsSince(click) < 20000) {
    std::vector<unsigned long> now = WindowRow(x, w, y);
    if (now != shown) {
      changes.push_back(MsSince(click));
      lastChange = Clock::now();
      shown = std::move(now);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  turn.frames = static_cast<int>(changes.size());
  if (changes.empty()) return turn;
  turn.untilStillMs = changes.back();
  for (std::size_t i = 1; i < changes.size(); ++i) turn.longestMs = std::max(turn.longestMs, changes[i] - changes[i - 1]);
  if (changes.size() >= 2) turn.lastMs = changes.back() - changes[changes.size() - 2];
  return turn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASTREL [STAR_MAP_SECONDS [GAME_ARGUMENT...]]\n", argv[0]);
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 60;
  // The moving screens tell their figures in less time.
  const double movingSeconds = std::min(seconds, 10.0);
  std::vector<char*> game = {argv[1], const_cast<char*>("--tick-stats")};
  astrel::ScaleMode mode;
  for (int i = 3; i < argc; ++i) {
    game.push_back(argv[i]);
    const std::string a = argv[i];
    if (a.rfind("--scale=", 0) == 0) mode = astrel::ParseScaleMode(a.substr(8)).value_or(mode);
  }
  game.push_back(nullptr);
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  const Window root = DefaultRootWindow(x);
  XSelectInput(x, root, SubstructureNotifyMask);
  XSync(x, False);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 1;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execv(game[0], game.data());
    _exit(127);
  }
  close(pipeFds[1]);
  StatsReader stats(pipeFds[0]);

  // The windows as they map: the splash has no title, the main window has.
  Window splash = 0, main = 0;
  double splashMapped = -1, splashPicture = -1, splashGone = -1, mainMapped = -1, mainPicture = -1;
  long startThreads = 0;
  // Until the main window shows and the splash it replaces is gone.
  while ((mainPicture < 0 || (splash && splashGone < 0)) && MsSince(start) < 20000) {
    while (XPending(x)) {
      XEvent e;
      XNextEvent(x, &e);
      if ((e.type == UnmapNotify || e.type == DestroyNotify) && splash && splashGone < 0 &&
          (e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window) == splash)
        splashGone = MsSince(start);
      if (e.type != MapNotify || e.xmap.event != root) continue;
      // A window that SDL recreates (for an OpenGL context) maps anew, and
      // the picture shows in the newest one.
      const std::string name = WindowName(x, e.xmap.window);
      if (name == "Astrel v2.0" && mainPicture < 0) {
        main = e.xmap.window;
        if (mainMapped < 0) mainMapped = MsSince(start);
      } else if (name.empty() && splashPicture < 0) {
        splash = e.xmap.window;
        if (splashMapped < 0) splashMapped = MsSince(start);
      }
    }
    if (!main && MsSince(start) > 100) {
      main = FindNamed(x, root, "Astrel v2.0");
      XWindowAttributes mapped{};
      if (main && (!XGetWindowAttributes(x, main, &mapped) || mapped.map_state != IsViewable)) main = 0;
      if (main && mainMapped < 0) mainMapped = MsSince(start);
    }
    if (splash && splashPicture < 0 && ShowsAPicture(x, splash)) splashPicture = MsSince(start);
    if (main && mainPicture < 0 && ShowsAPicture(x, main)) mainPicture = MsSince(start);
    startThreads = std::max(startThreads, StatusValue(pid, "Threads"));
    stats.Drain(nullptr);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (mainPicture < 0) {
    std::fprintf(stderr, "the main window showed no picture within 20 s\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }
  // A window that goes to the whole screen settles at its size first.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  XWindowAttributes a{};
  XGetWindowAttributes(x, main, &a);
  const astrel::Placement place = astrel::PlacePicture(640, 400, a.width, a.height, mode);

  const Phase starMap = Measure(pid, stats, seconds);
  // The second button of the menu bar opens the planet screen, the seventh
  // the combat display.
  Click(main, place, 99, 8);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const Phase planet = Measure(pid, stats, movingSeconds);
  const long peakBeforeTurnsKb = StatusValue(pid, "VmHWM");
  // Three ends of turn from the planet screen, each with its autosave.
  TurnFrames turns[3];
  for (TurnFrames& turn : turns) turn = WatchEndOfTurn(x, main, place);
  Click(main, place, 430, 8);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const Phase combat = Measure(pid, stats, movingSeconds);

  const long peakKb = StatusValue(pid, "VmHWM");
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  stats.Drain(nullptr);

  if (place.Whole > 0)
    std::printf("window %d x %d, canvas at the whole factor %d\n", a.width, a.height, place.Whole);
  else
    std::printf("window %d x %d, canvas sharp at %d x %d\n", a.width, a.height, place.Width, place.Height);
  std::printf("splash mapped          %6.1f ms after start, first picture %6.1f ms, gone %6.1f ms\n", splashMapped,
              splashPicture, splashGone);
  std::printf("main window mapped     %6.1f ms after start, first picture %6.1f ms\n", mainMapped, mainPicture);
  std::printf("peak resident memory   %6.1f MiB before the ends of turn, %6.1f MiB after them\n",
              static_cast<double>(peakBeforeTurnsKb) / 1024, static_cast<double>(peakKb) / 1024);
  std::printf("threads at start-up    %ld at most\n", startThreads);
  PrintPhase("still star map", starMap, stats.SawStats());
  PrintPhase("planet screen", planet, stats.SawStats());
  PrintPhase("combat display", combat, stats.SawStats());
  for (const TurnFrames& turn : turns)
    std::printf("end of turn            %d frames over %6.1f ms, longest %6.1f ms, last (with the autosave) %6.1f ms\n",
                turn.frames, turn.untilStillMs, turn.longestMs, turn.lastMs);
  if (!stats.SawStats()) std::printf("(this build writes no tick statistics)\n");
  std::printf("exit status            %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  XCloseDisplay(x);
  return 0;
}
