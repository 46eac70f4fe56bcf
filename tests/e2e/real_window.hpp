#pragma once
// The game in a real window: a private Xvfb display, the astrel executable
// started on it, input through xdotool and the window's pixels read back
// with Xlib, scaled down to canvas pixels.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/surface.hpp"

namespace astrel::testing {

// The clock the game reads: the machine's, or one that stands still at
// midnight (as the replay tool's clock 0), so that the pictures that the
// clock seeds come out the same as in the replay. The timer keeps running.
enum class GameClock { Real, StoppedAtMidnight };

// The game's settings come from the build folder, never the player's. The
// hover boxes are off unless a test asks for them: a box that comes up after
// half a second of rest would make the pictures hang on the machine's speed.
enum class HoverBoxes { Off, On };

// How the game is started for the window's own tests: its command line,
// a window manager (evilwm, which does fullscreen and resizes as a desktop
// does) and more of its environment.
struct GameStart {
  std::vector<std::string> Arguments;
  bool WindowManager = false;
  std::vector<std::pair<std::string, std::string>> Environment;
};

class RealWindow {
 public:
  // Starts Xvfb with a screen of the given size and the game on it; waits
  // until the window titled "Astrel v2.0" is mapped. Check Ready().
  RealWindow(int screenWidth, int screenHeight, GameClock clock = GameClock::Real,
             HoverBoxes hover = HoverBoxes::Off);
  // The same for another program, waiting for a window of another title;
  // serverOptions go to Xvfb.
  RealWindow(int screenWidth, int screenHeight, const std::string& program, const std::string& title,
             const std::vector<std::string>& serverOptions = {}, GameClock clock = GameClock::Real,
             HoverBoxes hover = HoverBoxes::Off);
  // The game started so, on a screen of the given size.
  RealWindow(int screenWidth, int screenHeight, const GameStart& start);
  ~RealWindow();
  RealWindow(const RealWindow&) = delete;
  RealWindow& operator=(const RealWindow&) = delete;

  bool Ready() const { return window_ != 0; }
  unsigned long Id() const { return window_; }
  const std::string& DisplayName() const { return display_; }
  const std::string& Problem() const { return problem_; }

  int Scale() const { return scale_; }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  // Input in canvas pixels; the pointer goes to the middle of the scaled pixel.
  void Click(int canvasX, int canvasY);
  void MoveTo(int canvasX, int canvasY);
  // The left button pressed and let go where the pointer is, for drags.
  void ButtonDown();
  void ButtonUp();
  // A key held down and let go again (xdotool key names, e.g. "Control_L").
  void KeyDown(const std::string& xdotoolKey);
  void KeyUp(const std::string& xdotoolKey);
  // A button (1 left, 2 middle, 3 right as X numbers them) pressed or let go
  // at a point, after the pointer has moved there: drags, and clicks held
  // over a few frames.
  void Press(int canvasX, int canvasY, int button = 1);
  void Release(int canvasX, int canvasY, int button = 1);
  void Keys(const std::string& xdotoolKeys);  // e.g. "q u i r k"
  // The window's size in pixels now, and waiting for it to become one.
  void Refresh();
  bool WaitForClientSize(int width, int height, int timeoutMs = 10000);
  // Asks for another size, as a player dragging its edge does.
  void ResizeTo(int width, int height);
  // The pointer at a pixel of the window's client area, whatever its scale.
  void MoveToWindowPixel(int x, int y);
  // Every pixel of the client area, 0x00RRGGBB, row after row.
  std::vector<std::uint32_t> WindowPixels();
  // The mouse wheel turned where the pointer is, positive away from the
  // player.
  void Wheel(int notches);
  // Waits until the window has drawn a few more frames.
  void Settle(int milliseconds = 300);

  // Asks the game to quit as closing its window does; returns its exit status
  // (-1 when it had to be killed).
  int Close();
  // Asks the window to close as a window manager does (WM_DELETE_WINDOW),
  // or sends the program a signal (SIGHUP at the end of the desktop
  // session); then waits as WaitForExit does.
  int CloseAsTheWindowManagerAsks(int timeoutMs = 10000);
  int Signal(int signal, int timeoutMs = 10000);
  // Waits for the program to end by itself; its exit status, or -1 when it
  // is still running after timeoutMs (it is stopped with the display).
  int WaitForExit(int timeoutMs);

  // The window's client area in canvas pixels. A scale block whose pixels
  // are not all alike shows as a pixel no canvas holds.
  Surface Canvas();
  // The canvas once it shows `expected`, or as it stands after timeoutMs: a
  // busy machine may take a while to handle the input and draw the next frame.
  Surface CanvasOnceLike(const Surface& expected, int timeoutMs = 10000);

 private:
  bool Xdotool(const std::string& args, std::string* output = nullptr);
  void Start(int screenWidth, int screenHeight, const std::vector<std::string>& argv, const std::string& title,
             const std::vector<std::string>& serverOptions,
             const std::vector<std::pair<std::string, std::string>>& environment, bool windowManager);
  bool StartWindowManager();

  std::string display_;
  int xvfbPid_ = 0;
  int gamePid_ = 0;
  int wmPid_ = 0;
  unsigned long window_ = 0;
  int width_ = 0, height_ = 0, scale_ = 1;
  std::string problem_;
};

// What the replay tool's canvas shows after the script, from the build's Data/.
Surface ReplayCanvas(const std::string& script);
// "x y", as the replay's lines name a place.
std::string ReplayAt(int x, int y);
// The replay's lines for a left click at (x, y), without a frame after it.
std::string ReplayBareClick(int x, int y);
// The same and the two frames after it.
std::string ReplayClick(int x, int y);
// The number of pixels in which two canvases differ.
int DifferentPixels(const Surface& a, const Surface& b);

// A left click in the window and the time the window needs for its work.
struct ClickStep {
  const char* what;
  int x, y;      // canvas pixels of the click
  int settleMs;  // how long the window needs to finish the click's work
};
// Clicks through the steps; after each, the window must show exactly what
// the replay tool draws for the clicks so far. Returns the replay's lines.
std::string ClickAsInTheReplay(RealWindow& window, const std::vector<ClickStep>& steps);

}  // namespace astrel::testing
