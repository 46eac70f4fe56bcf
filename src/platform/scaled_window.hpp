#pragma once
// A window that shows one picture of the game's own pixels through SDL's
// window surface: no renderer and no OpenGL context. The picture is placed
// in the window by its scale mode (picture_fit), centred on black, and
// drawn by PictureScaler. A picture goes to the display only when its
// pixels differ from the one shown, and then only the band of rows that
// changed. The window may be resized or made fullscreen at any time; the
// surface's size in pixels (not the window's size in points, which differs
// on a high-DPI display) decides the placement.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/picture_fit.hpp"
#include "platform/sharp_scale.hpp"
#include "state/surface.hpp"

namespace astrel {

class ScaledWindow {
 public:
  // A window at `scale` times the picture's size. Throws when SDL cannot
  // open the window or give it a surface.
  ScaledWindow(const char* title, int width, int height, int scale, Uint32 flags);
  // A window of windowWidth by windowHeight showing a picture of width by
  // height placed by `mode`; x and y may be SDL_WINDOWPOS_CENTERED.
  ScaledWindow(const char* title, int width, int height, int windowWidth, int windowHeight, ScaleMode mode,
               Uint32 flags, int x = SDL_WINDOWPOS_CENTERED, int y = SDL_WINDOWPOS_CENTERED);
  ~ScaledWindow();
  ScaledWindow(const ScaledWindow&) = delete;
  ScaledWindow& operator=(const ScaledWindow&) = delete;

  // Hands the picture to the display when it differs from the last one
  // presented; returns whether it did. A picture of another size is ignored.
  bool Present(const Surface& picture);
  // Shows the last picture presented again, whole, with its black bars:
  // after the window was shown, uncovered or resized, or when the display
  // lost what it had.
  void Repaint();
  void Show();

  // Between the window and the desktop's whole screen; the picture is
  // placed anew at the new size.
  void SetFullscreen(bool on);
  bool Fullscreen() const;

  Uint32 Id() const { return SDL_GetWindowID(window_); }
  SDL_Window* Handle() const { return window_; }
  // Where the picture lies in the window's pixels, as last drawn.
  const Placement& Place() const { return scaler_.Place(); }
  // The whole factor the picture is shown at, 0 for a fractional one.
  int Scale() const { return scaler_.Place().Whole; }
  // How many times a picture went to the display.
  long Presents() const { return presents_; }
  // A pointer position in window points as a canvas pixel; false when it
  // lies on the black bars around the picture (the canvas pixel is then
  // beyond the canvas's edge, as for a pointer held outside the window).
  bool ToCanvas(int windowX, int windowY, int* canvasX, int* canvasY) const;

 private:
  void Open(const char* title, int windowWidth, int windowHeight, Uint32 flags, int x, int y);
  // Draws rows [firstRow, endRow) of the shown picture into the window
  // surface and hands what changed to the display; all of it, bars too,
  // when the surface is new or of a new size.
  bool Update(int firstRow, int endRow, bool whole);
  bool Draw(SDL_Surface* target, int firstRow, int endRow, int* bandTop, int* bandEnd);

  int width_, height_;
  ScaleMode mode_;
  SDL_Window* window_ = nullptr;
  int targetWidth_ = 0, targetHeight_ = 0;  // the window surface's size in pixels
  PictureScaler scaler_;
  std::vector<std::uint32_t> shown_;      // the picture on the display, at canvas size
  std::vector<std::uint32_t> converted_;  // the placed picture, for surfaces of another layout
  bool haveShown_ = false;
  long presents_ = 0;
};

}  // namespace astrel
