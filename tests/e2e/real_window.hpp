#pragma once
// The game in a real window: a private Xvfb display, the astrel executable
// started on it, input through xdotool and the window's pixels read back
// with Xlib, scaled down to canvas pixels.
#include <string>
#include <vector>

#include "draw/surface.hpp"

namespace astrel::testing {

class RealWindow {
 public:
  // Starts Xvfb with a screen of the given size and the game on it; waits
  // until the window titled "Astrel v2.0" is mapped. Check Ready().
  RealWindow(int screenWidth, int screenHeight);
  // The same for another program, waiting for a window of another title;
  // serverOptions go to Xvfb.
  RealWindow(int screenWidth, int screenHeight, const std::string& program, const std::string& title,
             const std::vector<std::string>& serverOptions = {});
  ~RealWindow();
  RealWindow(const RealWindow&) = delete;
  RealWindow& operator=(const RealWindow&) = delete;

  bool Ready() const { return window_ != 0; }
  const std::string& Problem() const { return problem_; }

  int Scale() const { return scale_; }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  // Input in canvas pixels; the pointer goes to the middle of the scaled pixel.
  void Click(int canvasX, int canvasY);
  void MoveTo(int canvasX, int canvasY);
  void Keys(const std::string& xdotoolKeys);  // e.g. "q u i r k"
  // Waits until the window has drawn a few more frames.
  void Settle(int milliseconds = 300);

  // Asks the game to quit as closing its window does; returns its exit status
  // (-1 when it had to be killed).
  int Close();
  // Waits for the program to end by itself; its exit status, or -1 when it
  // is still running after timeoutMs (it is stopped with the display).
  int WaitForExit(int timeoutMs);

  // The window's client area in canvas pixels (one pixel of each scale block).
  Surface Canvas();
  // The canvas once it shows `expected`, or as it stands after timeoutMs: a
  // busy machine may take a while to handle the input and draw the next frame.
  Surface CanvasOnceLike(const Surface& expected, int timeoutMs = 10000);

 private:
  bool Xdotool(const std::string& args, std::string* output = nullptr);

  std::string display_;
  int xvfbPid_ = 0;
  int gamePid_ = 0;
  unsigned long window_ = 0;
  int width_ = 0, height_ = 0, scale_ = 1;
  std::string problem_;
};

// What the replay tool's canvas shows after the script, from the build's Data/.
Surface ReplayCanvas(const std::string& script);
// The number of pixels in which two canvases differ.
int DifferentPixels(const Surface& a, const Surface& b);

}  // namespace astrel::testing
