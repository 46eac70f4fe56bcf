#pragma once
// A window that shows one picture of the game's own pixels, enlarged by a
// whole factor, through SDL's window surface: no renderer and no OpenGL
// context. A picture goes to the display only when its pixels differ from
// the one shown, and then only the band of rows that changed.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "state/surface.hpp"

namespace astrel {

class ScaledWindow {
 public:
  // Throws when SDL cannot open the window or give it a surface.
  ScaledWindow(const char* title, int width, int height, int scale, Uint32 flags);
  ~ScaledWindow();
  ScaledWindow(const ScaledWindow&) = delete;
  ScaledWindow& operator=(const ScaledWindow&) = delete;

  // Hands the picture to the display when it differs from the last one
  // presented; returns whether it did. A picture of another size is ignored.
  bool Present(const Surface& picture);
  // Shows the last picture presented again, whole: after the window was
  // shown or uncovered, or when the display lost what it had.
  void Repaint();
  void Show();

  Uint32 Id() const { return SDL_GetWindowID(window_); }
  int Scale() const { return scale_; }
  // How many times a picture went to the display.
  long Presents() const { return presents_; }
  // A window coordinate as a canvas coordinate: the pixel block it falls in.
  int ToCanvas(int windowPixels) const;

 private:
  // Enlarges rows [firstRow, endRow) of the shown picture into the window
  // surface and hands that band to the display.
  bool Update(int firstRow, int endRow);
  bool Draw(SDL_Surface* target, int firstRow, int endRow);

  int width_, height_, scale_;
  SDL_Window* window_ = nullptr;
  std::vector<std::uint32_t> shown_;  // the picture on the display, at canvas size
  bool haveShown_ = false;
  long presents_ = 0;
};

}  // namespace astrel
