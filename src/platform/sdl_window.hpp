#pragma once
// The SDL side of the game: the splash, the main window with its whole-number
// scaling, the 20 ms tick, and the translation of SDL's events into the
// game's mouse and key events.
#include <optional>
#include <string>

#include "shell/scale_mode.hpp"

namespace astrel {

// Choices of SDL's back ends; empty strings leave SDL's environment
// variables (SDL_VIDEODRIVER, SDL_FRAMEBUFFER_ACCELERATION) or its own
// choice in force.
struct WindowOptions {
  std::string VideoDriver;  // "x11", "wayland", ...
  // How the window's picture reaches the display: "0" (the default on X11)
  // hands SDL's window surface straight to the display system; "1" or a
  // renderer name ("opengl", "opengles2", "software") goes through that
  // renderer, as SDL does by default where its driver has no surface of its own.
  std::string Framebuffer;
  // The window's choices on the command line; unset ones come from the
  // settings file, else the defaults (a window, the best fit).
  std::optional<bool> Fullscreen;
  std::optional<ScaleMode> Scale;
  bool TickStats = false;  // one line a second on standard error, for the window benchmark
  // Where the game starts: a new game, the newest autosave, or a save file.
  bool ContinueNewest = false;
  std::string LoadPath;
};

// Runs the game until its window is closed; returns the exit status.
// A missing or broken data file, bitmap or font is reported while the
// display is open (ReportFatalError) and gives status 1; throws only when
// there is no display to be had.
int RunGameWindow(const std::string& dataDir, const WindowOptions& options = {});

// Shows a start-up failure to the player: on standard error and, when a
// display can be had, in a message box.
void ReportFatalError(const std::string& message);

}  // namespace astrel
