#include "platform/window_icon.hpp"

#include "art/app_icon.hpp"

namespace astrel {

void SetGameIcon(SDL_Window* window) {
  // 64 pixels: sharp in a task bar and a window switcher, and quick to draw.
  art::AppIcon icon = art::DrawAppIcon(64);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels.data(), icon.Size, icon.Size, 32,
                                                            icon.Size * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;  // a window without an icon still plays
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace astrel
