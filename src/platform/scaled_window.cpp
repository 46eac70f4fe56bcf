#include "platform/scaled_window.hpp"

#include <algorithm>
#include <cstring>

#include "platform/integer_scale.hpp"
#include "platform/sdl_error.hpp"

namespace astrel {
namespace {

// The canvas holds 0x00RRGGBB in 32 bits; a surface laid out the same way
// (SDL's RGB888 or ARGB8888, as X11 gives on a 24-bit display) takes the
// pixels as they are.
bool LaidOutLikeTheCanvas(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rmask == 0xFF0000u && f.Gmask == 0x00FF00u && f.Bmask == 0x0000FFu;
}

}  // namespace

ScaledWindow::ScaledWindow(const char* title, int width, int height, int scale, Uint32 flags)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), scale_(std::max(scale, 1)) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_ * scale_,
                             height_ * scale_, flags);
  if (!window_) throw SdlError("Cannot open the window");
  if (!SDL_GetWindowSurface(window_)) {
    const SdlError error("Cannot draw into the window");
    SDL_DestroyWindow(window_);
    throw error;
  }
  shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

ScaledWindow::~ScaledWindow() { SDL_DestroyWindow(window_); }

bool ScaledWindow::Present(const Surface& picture) {
  if (picture.Width != width_ || picture.Height != height_ || !picture.HasPixels()) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
  auto shownRow = [&](int y) { return shown_.data() + static_cast<std::size_t>(y) * width_; };
  auto unchanged = [&](int y) { return std::memcmp(picture.Row(y), shownRow(y), rowBytes) == 0; };
  int first = 0, end = height_;
  if (haveShown_) {
    while (first < end && unchanged(first)) ++first;
    if (first == end) return false;
    while (unchanged(end - 1)) --end;
  }
  std::memcpy(shownRow(first), picture.Row(first), rowBytes * static_cast<std::size_t>(end - first));
  haveShown_ = Update(first, end);
  if (haveShown_) ++presents_;
  return haveShown_;
}

void ScaledWindow::Repaint() {
  if (haveShown_) haveShown_ = Update(0, height_);
}

void ScaledWindow::Show() {
  SDL_ShowWindow(window_);
  Repaint();
}

int ScaledWindow::ToCanvas(int windowPixels) const {
  // Rounds down on both sides of 0: a pointer held left of the window while
  // dragging lies left of the canvas too.
  return windowPixels >= 0 ? windowPixels / scale_ : -((scale_ - 1 - windowPixels) / scale_);
}

bool ScaledWindow::Update(int firstRow, int endRow) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return false;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  const bool drawn = Draw(target, firstRow, endRow);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  const SDL_Rect band{0, firstRow * scale_, width_ * scale_, (endRow - firstRow) * scale_};
  return drawn && SDL_UpdateWindowSurfaceRects(window_, &band, 1) == 0;
}

bool ScaledWindow::Draw(SDL_Surface* target, int firstRow, int endRow) {
  const bool fits = target->w >= width_ * scale_ && target->h >= height_ * scale_;
  if (fits && LaidOutLikeTheCanvas(*target->format)) {
    ScaleRows(shown_.data(), width_, firstRow, endRow, scale_, static_cast<std::uint8_t*>(target->pixels),
              static_cast<std::size_t>(target->pitch));
    return true;
  }
  // Any other pixel layout, or a window the desktop made another size: SDL
  // converts and clips.
  SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(
      shown_.data() + static_cast<std::size_t>(firstRow) * width_, width_, endRow - firstRow, 32,
      width_ * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
  if (!band) return false;
  SDL_Rect to{0, firstRow * scale_, width_ * scale_, (endRow - firstRow) * scale_};
  const bool drawn = SDL_BlitScaled(band, nullptr, target, &to) == 0;
  SDL_FreeSurface(band);
  return drawn;
}

}  // namespace astrel
