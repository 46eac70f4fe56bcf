#pragma once
// The main window's first size, place and mode, from the command line, the
// settings file and the desktop; and the settings kept as the player moves,
// resizes and switches the window, written a second after the last change
// and when the game ends.
#include <SDL.h>

#include <string>

#include "platform/scaled_window.hpp"
#include "platform/sdl_window.hpp"
#include "shell/window_settings.hpp"

namespace astrel {

struct FirstWindow {
  int Width = 640, Height = 400;
  int X = SDL_WINDOWPOS_CENTERED, Y = SDL_WINDOWPOS_CENTERED;
  bool Fullscreen = false;
  ScaleMode Mode;
};

// The command line wins over the settings, which win over the defaults. A
// whole factor on the command line sizes the window by it; a saved size
// larger than the desktop shrinks to it, and a saved place off every
// display is dropped for the middle of the screen.
FirstWindow ChooseFirstWindow(int canvasWidth, int canvasHeight, const WindowOptions& options,
                              const WindowSettings& saved);

class SettingsKeeper {
 public:
  SettingsKeeper(std::string path, const WindowSettings& saved, const FirstWindow& first);
  // Takes the window's state as it is now; a change is written later.
  void Follow(const ScaledWindow& window, Uint64 now);
  // Milliseconds until a change is due to be written; -1 when none is.
  long long DueIn(Uint64 now) const;
  // Writes a change that is due (or any, when `atEnd`); a failure is told
  // once, in one line on standard error.
  void Write(Uint64 now, bool atEnd = false);

 private:
  std::string path_;
  WindowSettings written_, current_;
  Uint64 changedAt_ = 0;
  bool pending_ = false;
  bool complained_ = false;
};

}  // namespace astrel
