/*
 * Starts SDL's video subsystem with one named driver, or else tries SDL's drivers in the order SDL
 * lists them, skipping those that show nothing. A named driver has no fallback: if it fails,
 * NoDisplayError is thrown. Failure texts are gathered along the way for that error's message.
 */
#include "platform/video_open.hpp"

#include <SDL.h>

#include <cstdlib>

namespace astrel {
namespace {

// Unset and empty both give "", so OpenVideo takes either as no choice made.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// What the environment says about the displays, for the message.
std::string DisplaysNamed() {
  std::string told;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::string value = Environment(name);
    if (!told.empty()) told += ", ";
    told += value.empty() ? std::string(name) + " is not set" : std::string(name) + "=" + value;
  }
  return told;
}

std::string Reason() {
  const std::string why = SDL_GetError();
  return why.empty() ? "it did not start" : why;
}

}  // namespace

bool IsInvisibleDriver(const std::string& driver) {
  // SDL's "evdev" reads input devices and shows nothing either.
  std::string name;
  // Lowers ASCII letters only, whatever the locale: "Dummy" matches "dummy".
  for (const char c : driver) name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

bool OpenVisibleVideo(std::string* tried) {
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || IsInvisibleDriver(driver)) continue;
    // Override priority beats an SDL_VIDEODRIVER in the environment, which would otherwise decide
    // every attempt.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // Keeps Reason() from blaming this driver for an earlier one's error.
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (tried) *tried += std::string(tried->empty() ? "" : ", ") + driver + " (" + Reason() + ")";
  }
  // Without this the last driver tried would stay forced on later starts.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return false;
}

void OpenVideo(const std::string& named) {
  // The caller's name wins over the environment; either may name an invisible driver.
  const std::string chosen = !named.empty() ? named : Environment("SDL_VIDEODRIVER");
  if (!chosen.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, chosen.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw NoDisplayError("no display: the video driver " + chosen + " did not start (" + Reason() + "); " +
                         DisplaysNamed());
  }
  std::string tried;
  if (OpenVisibleVideo(&tried)) return;
  throw NoDisplayError("no display: " + DisplaysNamed() + "; tried " + (tried.empty() ? "no driver" : tried));
}

}  // namespace astrel
