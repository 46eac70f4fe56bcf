/*
 * Keeps a copy of the picture on display and sends only the rows that changed. Present compares a
 * new picture with that copy, stores the differing band and calls Update, which fetches the window
 * surface, places the picture anew if the size changed, and has Draw write the rows. Repaint, Show
 * and SetFullscreen send the stored copy whole by the same path. haveShown_ is true only after an
 * update that succeeded, and decides whether the copy may be compared or repainted.
 */
#include "platform/scaled_window.hpp"

#include <algorithm>
#include <cstring>

#include "platform/sdl_error.hpp"

namespace astrel {
namespace {

// The canvas holds 0x00RRGGBB in 32 bits; a surface laid out the same way
// (SDL's RGB888 or ARGB8888, as X11 gives on a 24-bit display) takes the
// pixels as they are.
bool LaidOutLikeTheCanvas(const SDL_PixelFormat& f) {
  // The alpha mask is not compared, which is why both formats pass.
  return f.BytesPerPixel == 4 && f.Rmask == 0xFF0000u && f.Gmask == 0x00FF00u && f.Bmask == 0x0000FFu;
}

}  // namespace

// The factor is raised to at least 1 before the body uses it: a 320 by 200 picture at scale 3
// opens a 960 by 600 window.
ScaledWindow::ScaledWindow(const char* title, int width, int height, int scale, Uint32 flags)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), mode_{ScaleKind::Whole, std::max(scale, 1)} {
  Open(title, width_ * mode_.Factor, height_ * mode_.Factor, flags, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

ScaledWindow::ScaledWindow(const char* title, int width, int height, int windowWidth, int windowHeight,
                           ScaleMode mode, Uint32 flags, int x, int y)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), mode_(mode) {
  Open(title, std::max(windowWidth, 1), std::max(windowHeight, 1), flags, x, y);
}

void ScaledWindow::Open(const char* title, int windowWidth, int windowHeight, Uint32 flags, int x, int y) {
  window_ = SDL_CreateWindow(title, x, y, windowWidth, windowHeight, flags);
  if (!window_) throw SdlError("Cannot open the window");
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) {
    // Built before the window is destroyed, so an SDL error from that call comes too late to alter
    // it. The window must be destroyed here because the destructor does not run when a constructor
    // throws.
    const SdlError error("Cannot draw into the window");
    SDL_DestroyWindow(window_);
    throw error;
  }
  targetWidth_ = target->w;
  targetHeight_ = target->h;
  scaler_.Prepare(width_, height_, PlacePicture(width_, height_, targetWidth_, targetHeight_, mode_));
  // These zeros are never compared with a picture, since haveShown_ is still false.
  shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

// The window surface belongs to SDL and goes with the window.
ScaledWindow::~ScaledWindow() { SDL_DestroyWindow(window_); }

bool ScaledWindow::Present(const Surface& picture) {
  if (picture.Width != width_ || picture.Height != height_ || !picture.HasPixels()) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
  auto shownRow = [&](int y) { return shown_.data() + static_cast<std::size_t>(y) * width_; };
  auto unchanged = [&](int y) { return std::memcmp(picture.Row(y), shownRow(y), rowBytes) == 0; };
  int first = 0, end = height_;
  const bool wasShown = haveShown_;
  if (wasShown) {
    while (first < end && unchanged(first)) ++first;
    // Past this point row `first` is known to differ, so the scan from the bottom stops there
    // without a bounds test. If only rows 100 and 120 changed, the band is [100, 121).
    if (first == end) return false;
    while (unchanged(end - 1)) --end;
  }
  // One copy spans the whole band, which relies on the picture's rows lying without gaps. It must
  // come before Update, because Draw reads shown_.
  std::memcpy(shownRow(first), picture.Row(first), rowBytes * static_cast<std::size_t>(end - first));
  // A failed update leaves haveShown_ false, so the next Present sends its picture whole even if
  // no pixel changed.
  haveShown_ = Update(first, end, !wasShown);
  if (haveShown_) ++presents_;
  return haveShown_;
}

void ScaledWindow::Repaint() {
  if (haveShown_) haveShown_ = Update(0, height_, true);
}

void ScaledWindow::Show() {
  SDL_ShowWindow(window_);
  Repaint();
}

void ScaledWindow::SetFullscreen(bool on) {
  if (on == Fullscreen()) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Update notices the surface's new size and places the picture again.
  Repaint();
}

bool ScaledWindow::Fullscreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain fullscreen bit, so either kind of fullscreen
  // counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool ScaledWindow::ToCanvas(int windowX, int windowY, int* canvasX, int* canvasY) const {
  // Events come in the window's points; on a high-DPI display a point is
  // several of the surface's pixels.
  int pointsWide = 0, pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  int x = windowX, y = windowY;
  if (pointsWide > 0 && pointsHigh > 0 && (pointsWide != targetWidth_ || pointsHigh != targetHeight_)) {
    // With 640 points across 1280 pixels, point 100 becomes pixel 200. The product is widened so
    // that it cannot overflow an int.
    x = static_cast<int>(static_cast<long long>(windowX) * targetWidth_ / pointsWide);
    y = static_cast<int>(static_cast<long long>(windowY) * targetHeight_ / pointsHigh);
  }
  const Placement& p = scaler_.Place();
  *canvasX = TargetToCanvas(x, p.X, p.Width, width_);
  *canvasY = TargetToCanvas(y, p.Y, p.Height, height_);
  return OnPicture(p, x, y);
}

bool ScaledWindow::Update(int firstRow, int endRow, bool whole) {
  // Fetched on every update, because SDL makes the old surface invalid when the window is resized.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return false;
  if (target->w != targetWidth_ || target->h != targetHeight_) {
    targetWidth_ = target->w;
    targetHeight_ = target->h;
    scaler_.Prepare(width_, height_, PlacePicture(width_, height_, targetWidth_, targetHeight_, mode_));
    // A new surface holds nothing of the picture, so a band alone would not do.
    whole = true;
  }
  if (whole) {
    firstRow = 0;
    endRow = height_;
  }
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  // The black bars, and whatever a surface of a new size held before.
  if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  int top = 0, end = 0;
  const bool drawn = Draw(target, firstRow, endRow, &top, &end);
  // Unlocked before the result is looked at, so a failed draw does not leave the surface locked.
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (!drawn) return false;
  if (whole) return SDL_UpdateWindowSurface(window_) == 0;
  if (top >= end) return true;
  const Placement& p = scaler_.Place();
  // Only as wide as the picture, since the side bars do not change between whole updates.
  const SDL_Rect band{p.X, top, p.Width, end - top};
  return SDL_UpdateWindowSurfaceRects(window_, &band, 1) == 0;
}

bool ScaledWindow::Draw(SDL_Surface* target, int firstRow, int endRow, int* bandTop, int* bandEnd) {
  const Placement& p = scaler_.Place();
  const bool fits = target->w >= p.X + p.Width && target->h >= p.Y + p.Height;
  // Drawing past this would write outside the surface's memory.
  if (!fits) return false;
  if (LaidOutLikeTheCanvas(*target->format)) {
    scaler_.Draw(shown_.data(), firstRow, endRow, static_cast<std::uint8_t*>(target->pixels),
                 static_cast<std::size_t>(target->pitch), bandTop, bandEnd);
    return true;
  }
  // Any other pixel layout: drawn at the canvas's layout, then SDL converts.
  const std::size_t pitch = static_cast<std::size_t>(target->w) * sizeof(std::uint32_t);
  // As large as the whole target, so a pixel has the same position in both and one rectangle
  // serves source and destination.
  converted_.resize(static_cast<std::size_t>(target->w) * target->h);
  scaler_.Draw(shown_.data(), firstRow, endRow, reinterpret_cast<std::uint8_t*>(converted_.data()), pitch, bandTop,
               bandEnd);
  if (*bandTop >= *bandEnd) return true;
  // Wraps converted_ without copying it, so the vector must not be resized while the band exists;
  // freeing the band leaves the pixels alone.
  SDL_Surface* band = SDL_CreateRGBSurfaceWithFormatFrom(converted_.data(), target->w, target->h, 32,
                                                         static_cast<int>(pitch), SDL_PIXELFORMAT_RGB888);
  if (!band) return false;
  SDL_Rect rect{p.X, *bandTop, p.Width, *bandEnd - *bandTop};
  // A separate copy, because SDL_BlitSurface writes the clipped rectangle back into its
  // destination argument.
  SDL_Rect to = rect;
  const bool drawn = SDL_BlitSurface(band, &rect, target, &to) == 0;
  SDL_FreeSurface(band);
  return drawn;
}

}  // namespace astrel
