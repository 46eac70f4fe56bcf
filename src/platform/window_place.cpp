/*
 * Works out how the window opens, then tracks its state for the settings file. ChooseFirstWindow
 * settles mode, size and place in that order, because the size can depend on the mode and the
 * place is checked against the width. The result seeds SettingsKeeper, where Follow notes changes
 * in current_ and Write stores them, copying them to written_ on success.
 */
#include "platform/window_place.hpp"

#include <algorithm>
#include <iostream>

#include "platform/picture_fit.hpp"

namespace astrel {
namespace {

constexpr Uint64 kQuietMs = 1000;

SDL_Rect UsableArea() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) bounds = {0, 0, 640, 400};
  return bounds;
}

// True when a good part of the window's top, where its title bar is, lies
// on one of the displays.
bool PlaceOnADisplay(int x, int y, int width) {
  // Of the top 200 by 40 pixels, 40 by 20 must show on a single display. With one display starting
  // at x = 0, a 640 wide window at x = -160 passes with 40 showing; at -170 only 30 show.
  const SDL_Rect top{x, y, std::min(width, 200), 40};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds{}, meet{};
    if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_IntersectRect(&top, &bounds, &meet) && meet.w >= 40 &&
        meet.h >= 20)
      return true;
  }
  return false;
}

}  // namespace

FirstWindow ChooseFirstWindow(int cw, int ch, const WindowOptions& options, const WindowSettings& saved) {
  FirstWindow first;
  first.Mode = options.Scale ? *options.Scale : saved.Scale.value_or(ScaleMode{});
  first.Fullscreen = options.Fullscreen ? *options.Fullscreen : saved.Fullscreen.value_or(false);
  const SDL_Rect usable = UsableArea();
  const bool wholeAskedFor = options.Scale && options.Scale->Kind == ScaleKind::Whole;
  if (saved.Width && saved.Height && !wholeAskedFor) {
    first.Width = std::min(*saved.Width, std::max(usable.w, cw / 2));
    first.Height = std::min(*saved.Height, std::max(usable.h, ch / 2));
  } else {
    FirstWindowSize(cw, ch, usable.w, usable.h, first.Mode, first.Width, first.Height);
  }
  if (saved.X && saved.Y && PlaceOnADisplay(*saved.X, *saved.Y, first.Width)) {
    first.X = *saved.X;
    first.Y = *saved.Y;
  }
  return first;
}

SettingsKeeper::SettingsKeeper(std::string path, const WindowSettings& saved, const FirstWindow& first)
    : path_(std::move(path)), written_(saved), current_(saved) {
  // Command-line choices enter current_ without setting pending_, so they reach the file only
  // along with a later change.
  current_.Fullscreen = first.Fullscreen;
  current_.Scale = first.Mode;
}

void SettingsKeeper::Follow(const ScaledWindow& window, Uint64 now) {
  WindowSettings next = current_;
  next.Fullscreen = window.Fullscreen();
  // The size and place to come back to: those of the window, not of the
  // whole screen or of the window made as large as the desktop allows.
  const Uint32 flags = SDL_GetWindowFlags(window.Handle());
  if (!next.Fullscreen.value_or(false) && (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0) {
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window.Handle(), &w, &h);
    SDL_GetWindowPosition(window.Handle(), &x, &y);
    next.Width = std::clamp(w, kMinSettingsSize, kMaxSettingsSize);
    next.Height = std::clamp(h, kMinSettingsSize, kMaxSettingsSize);
    next.X = std::clamp(x, -kMaxSettingsPlace, kMaxSettingsPlace);
    next.Y = std::clamp(y, -kMaxSettingsPlace, kMaxSettingsPlace);
  }
  if (next == current_) return;
  current_ = next;
  // Compared with written_, so going back to the stored state before the write is due cancels it.
  pending_ = current_ != written_;
  changedAt_ = now;
}

long long SettingsKeeper::DueIn(Uint64 now) const {
  if (!pending_) return -1;
  // Each change restarts the wait: after changes at 5000 and 5400 the write is due at 6400, and
  // DueIn(6000) gives 400.
  const Uint64 due = changedAt_ + kQuietMs;
  return due > now ? static_cast<long long>(due - now) : 0;
}

void SettingsKeeper::Write(Uint64 now, bool atEnd) {
  if (!pending_ || (!atEnd && DueIn(now) > 0)) return;
  // Cleared before the attempt, so a failed write is not tried again until Follow sees another
  // change.
  pending_ = false;
  std::string why;
  if (WriteWindowSettings(path_, current_, &why)) {
    written_ = current_;
  } else if (!complained_) {
    complained_ = true;
    std::cerr << "Astrel: the window's settings are not kept: " << why << std::endl;
  }
}

}  // namespace astrel
