/*
 * Splits key events between the window and the game: a fullscreen press is taken and its scancode
 * held, so its repeats and release are taken too.
 */
#include "platform/window_keys.hpp"

namespace astrel {

bool TogglesFullscreen(const SDL_KeyboardEvent& key) {
  if (key.type != SDL_KEYDOWN || key.repeat) return false;
  const SDL_Keycode sym = key.keysym.sym;
  if (sym == SDLK_F11) return (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_SHIFT | KMOD_GUI)) == 0;
  return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

bool WindowKeys::Take(const SDL_Event& e, bool* toggle) {
  *toggle = false;
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  const SDL_Scancode code = e.key.keysym.scancode;
  // Matched by scancode alone, so Enter's release is still taken when Alt was let go first.
  if (e.type == SDL_KEYUP) return held_.erase(code) > 0;
  if (held_.count(code)) return true;  // the key's repeat
  if (!TogglesFullscreen(e.key)) return false;
  held_.insert(code);
  *toggle = true;
  return true;
}

}  // namespace astrel
