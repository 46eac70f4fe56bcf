#include "platform/sdl_window.hpp"

#include <SDL.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string_view>

#include "data/data_file.hpp"
#include "platform/key_codes.hpp"
#include "platform/message_box.hpp"
#include "platform/scaled_window.hpp"
#include "platform/sdl_error.hpp"
#include "platform/tick_stats.hpp"
#include "platform/video_open.hpp"
#include "platform/wheel_notches.hpp"
#include "platform/window_icon.hpp"
#include "platform/window_keys.hpp"
#include "platform/window_place.hpp"
#include "shell/exit_autosave.hpp"
#include "shell/game_loop.hpp"
#include "shell/keyboard.hpp"
#include "shell/save_commands.hpp"
#include "shell/splash.hpp"
#include "shell/still_frames.hpp"
#include "shell/window_settings.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"
#include "turn/turn_progress.hpp"

namespace astrel {
namespace {

constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 400;
constexpr Uint64 kTickMs = 20;
constexpr Uint64 kSplashMs = 150;

// How long until the wall clock's next whole second, when the seconds the
// game reads change.
Uint64 MillisecondsToNextSecond() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  return static_cast<Uint64>(1000 - (ms < 0 ? ms + 1000 : ms));
}

Long SecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int ButtonCode(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

// A key that types a character (letters, digits, signs, the keypad, and
// Enter, Backspace, Tab and Escape) cuts the splash short; Shift, Ctrl,
// the arrows and the function keys do not.
bool TypesCharacter(const SDL_Keysym& key) {
  if (key.sym >= 1 && key.sym <= 127) return true;
  return key.sym >= SDLK_KP_DIVIDE && key.sym <= SDLK_KP_PERIOD;
}

// The display lost the window's picture: uncovered, or the desktop gave the
// window a new surface.
bool Exposes(const SDL_Event& e, const ScaledWindow& w) {
  if (e.type != SDL_WINDOWEVENT || e.window.windowID != w.Id()) return false;
  return e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

// Keeps the splash up until `end` or until a key that types a character.
// Returns false when the player asked to quit meanwhile.
bool WaitOutSplash(ScaledWindow& splash, Uint64 end) {
  SDL_Event e;
  for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(end - now))) continue;
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_KEYDOWN && TypesCharacter(e.key.keysym)) break;
    if (Exposes(e, splash)) splash.Repaint();
  }
  return true;
}

// Clicks and keys that came in while the end of turn ran; key releases and
// pointer moves stay, so the keyboard and the pointer end up as they are.
void DropClicksAndKeys() {
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_KEYDOWN);
  SDL_FlushEvents(SDL_TEXTEDITING, SDL_TEXTINPUT);
  SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL);
}

// The pointer reaches the game only over the picture: a press on the black
// bars around it reaches no hot area. A press the game took is followed to
// its release wherever the pointer goes, as when it leaves the window while
// dragging, and then comes in canvas pixels beyond the canvas's edges.
class PointerGate {
 public:
  void Handle(Game& g, const ScaledWindow& window, const SDL_Event& e) {
    int x = 0, y = 0;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN: {
        const int b = ButtonCode(e.button.button);
        if (b == 0 || !window.ToCanvas(e.button.x, e.button.y, &x, &y)) return;
        held_ |= b;
        OnMouseDown(g, b, x, y);
        return;
      }
      case SDL_MOUSEBUTTONUP: {
        const int b = ButtonCode(e.button.button);
        if (b == 0 || (held_ & b) == 0) return;
        held_ &= ~b;
        window.ToCanvas(e.button.x, e.button.y, &x, &y);
        OnMouseUp(g, b, x, y);
        return;
      }
      case SDL_MOUSEMOTION:
        if (window.ToCanvas(e.motion.x, e.motion.y, &x, &y) || held_ != 0) OnMouseMove(g, x, y);
        return;
      default:
        return;
    }
  }

 private:
  int held_ = 0;  // the game's button codes pressed on the picture and not yet let go
};

struct WindowInput {
  PointerGate Pointer;
  WindowKeys Keys;
};

// Returns false when the game should end.
bool HandleEvent(Game& g, ScaledWindow& window, WindowInput& input, const SDL_Event& e) {
  bool toggle = false;
  if (input.Keys.Take(e, &toggle)) {
    if (toggle) window.SetFullscreen(!window.Fullscreen());
    return true;
  }
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (Exposes(e, window)) window.Repaint();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      input.Pointer.Handle(g, window, e);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) OnMouseWheel(g, WheelNotches(e.wheel));
      break;
    case SDL_KEYDOWN: {
      // A key held down repeats only while a name is typed: a held Enter
      // must not end one turn after another.
      if (e.key.repeat != 0 && g.OpenWindow != kWindowTextEntry) break;
      const int code = PcKeyCode(e.key.keysym.sym);
      const Uint16 mod = e.key.keysym.mod;
      if (code) OnKeyDown(g, code, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0);
      break;
    }
    case SDL_KEYUP:
      OnKeyUp(g);
      break;
    default:
      break;
  }
  return true;
}

// The end of the desktop session (SIGHUP) and a polite kill (SIGTERM) close
// the game as its window's close button does. They are held back from the
// start, before SDL or anything else starts a thread, and taken between
// events, so no handler runs in the middle of a frame.
class SessionSignals {
 public:
  SessionSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGHUP);
    sigaddset(&set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set_, &before_);
  }
  ~SessionSignals() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  SessionSignals(const SessionSignals&) = delete;
  SessionSignals& operator=(const SessionSignals&) = delete;

  bool EndAsked() const {
    const timespec now{0, 0};
    return sigtimedwait(&set_, nullptr, &now) > 0;
  }

 private:
  sigset_t set_{}, before_{};
};

// A closing whose autosave failed says so before the window goes.
void TellExitAutosaveFailed(const std::string& reason) {
  const std::string message = "The game could not be saved before closing:\n" + reason;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Astrel", message.c_str(), nullptr) != 0)
    ShowOwnMessageBox("Astrel", message);
}

void SetHint(const char* name, const std::string& chosen, const char* byDefault) {
  // A choice on the command line wins over SDL's environment variable, which
  // wins over the game's default.
  if (!chosen.empty())
    SDL_SetHintWithPriority(name, chosen.c_str(), SDL_HINT_OVERRIDE);
  else if (byDefault)
    SDL_SetHint(name, byDefault);
}

struct SdlSession {
  explicit SdlSession(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // With no session bus named, SDL's start-up would have the bus library
    // fork a helper to launch one, and wait for it, before the splash can
    // show. The game asks nothing of a bus; a player's session bus, when
    // there is one, is still used.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    try {
      OpenVideo(options.VideoDriver);
    } catch (...) {
      SDL_Quit();
      throw;
    }
    // Our pixels are ready-made; on X11 a GPU path would only add an OpenGL
    // context, its threads and its memory to copy them. Drivers that have
    // no window surface of their own keep SDL's renderer behind it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool x11 = driver && std::string_view(driver) == "x11";
    SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, options.Framebuffer, x11 ? "0" : nullptr);
    // Keys arrive as key presses; the game reads no composed text.
    SDL_StopTextInput();
  }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// The splash at the size the canvas has in the main window, so that the
// two show the same pixels at the same size.
std::unique_ptr<ScaledWindow> OpenSplash(const Surface& picture, const FirstWindow& first) {
  int width = first.Width, height = first.Height;
  SDL_DisplayMode desktop{};
  if (first.Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    width = desktop.w;
    height = desktop.h;
  }
  const Placement main = PlacePicture(kCanvasWidth, kCanvasHeight, width, height, first.Mode);
  const int splashWidth = std::max(1, (2 * picture.Width * main.Width + kCanvasWidth) / (2 * kCanvasWidth));
  const int splashHeight = std::max(1, (2 * picture.Height * main.Height + kCanvasHeight) / (2 * kCanvasHeight));
  return std::make_unique<ScaledWindow>("", picture.Width, picture.Height, splashWidth, splashHeight,
                                        ScaleMode{ScaleKind::Sharp, 0}, SDL_WINDOW_BORDERLESS);
}

int RunGame(const std::string& dataDir, const WindowOptions& options, const SessionSignals& signals) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.DataDir = dataDir;
  g.Machine.SecondsSinceMidnight = SecondsSinceMidnight;
  const std::string settingsPath = WindowSettingsPath();
  std::string complaint;
  const WindowSettings saved = ReadWindowSettings(settingsPath, &complaint);
  if (!complaint.empty()) std::cerr << "Astrel: " << complaint << std::endl;
  const FirstWindow first = ChooseFirstWindow(kCanvasWidth, kCanvasHeight, options, saved);

  // The splash shows before anything slow is prepared, at the main window's
  // scale; its time runs from when it loads its picture. The game is set up
  // and its first frame drawn behind it, so the main window can take its
  // place as soon as the splash's time is up.
  const Uint64 splashEnd = SDL_GetTicks64() + kSplashMs;
  const Surface splashPicture = SplashPicture(g);
  auto splash = OpenSplash(splashPicture, first);
  splash->Present(splashPicture);
  InitialiseGame(g);
  PrepareTurnProgress(g);
  g.Hover.DetailsOff = saved.HoverDetails == false;
  g.Hooks.TurnEnded = Autosave;
  WriteSavesInBackground(g);
  if (options.ContinueNewest) ContinueNewestAutosave(g);
  else if (!options.LoadPath.empty()) LoadAndTell(g, options.LoadPath);
  Redraw(g);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (first.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto shown = std::make_unique<ScaledWindow>("Astrel v2.0", kCanvasWidth, kCanvasHeight, first.Width, first.Height,
                                              first.Mode, flags, first.X, first.Y);
  ScaledWindow& window = *shown;
  SDL_SetWindowMinimumSize(window.Handle(), kCanvasWidth / 2, kCanvasHeight / 2);
  SetGameIcon(window.Handle());
  window.Present(g.Window);
  if (!WaitOutSplash(*splash, splashEnd)) {
    CloseDataFile(g);
    return 0;
  }
  window.Show();
  // The splash goes only once the game's window stands in its place.
  splash.reset();

  // The end of turn's pauses are the only ones the game asks for. Clicks and
  // keys that come in during them are dropped, so a second click on "END OF
  // TURN" plays no turn unseen, and the screen is drawn before the next
  // input is taken.
  bool paused = false;
  g.Machine.Present = [&] { window.Present(g.Window); };
  g.Machine.Wait = [&](int ms) {
    SDL_Delay(static_cast<Uint32>(std::max(ms, 0)));
    DropClicksAndKeys();
    paused = true;
  };

  TickStats stats(options.TickStats);
  SettingsKeeper settings(settingsPath, saved, first);
  WindowInput input;
  StillFrames still;
  auto clockSecond = [&] { return g.Machine.SecondsSinceMidnight(); };
  // Ticks whose frame would look like the last one only count; they are
  // caught up at once when the window wakes.
  auto countStillTicks = [&](Uint64 now, Uint64& next) {
    while (now >= next && !still.MustDraw(g, clockSecond())) {
      OnStillTick(g);
      next += kTickMs;
    }
  };
  Uint64 nextTick = SDL_GetTicks64() + kTickMs;
  SDL_Event e;
  bool running = true;
  while (running) {
    if (signals.EndAsked()) break;
    const Uint64 now = SDL_GetTicks64();
    countStillTicks(now, nextTick);
    if (now >= nextTick) {
      stats.OnTick(g.CurrentScreen);
      OnTick(g);
      still.Drawn(window.Present(g.Window), clockSecond());
      // A long action delays the next tick rather than bunching ticks up.
      nextTick = std::max(nextTick + kTickMs, SDL_GetTicks64() + 1);
      continue;
    }
    // One timed wait for the next tick, or, while nothing can change, for
    // an event or the clock's next second.
    Uint64 wait = nextTick - now;
    if (!still.MustDraw(g, clockSecond())) wait = std::max(wait, MillisecondsToNextSecond());
    settings.Write(now);
    if (const long long due = settings.DueIn(now); due >= 0) wait = std::min<Uint64>(wait, static_cast<Uint64>(due) + 1);
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(wait))) continue;
    countStillTicks(SDL_GetTicks64(), nextTick);
    do {
      if (e.type != SDL_WINDOWEVENT) still.OnInput();
      running = HandleEvent(g, window, input, e);
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_KEYDOWN) settings.Follow(window, SDL_GetTicks64());
      if (paused) {
        DropClicksAndKeys();
        paused = false;
        nextTick = SDL_GetTicks64();
        break;
      }
    } while (running && SDL_PollEvent(&e));
  }
  settings.Write(SDL_GetTicks64(), true);

  // Closing: the game is saved while its window still stands, so a failure
  // can be told; then nothing more is drawn or waited for, the events still
  // queued for the window go, and only then does the window go, before SDL
  // itself (the session's end): nothing is ever sent to a window that is gone.
  // A save still being written ends first, so the one of the closing is the newest.
  WaitForBackgroundSaves(g);
  if (const std::string failure = AutosaveAtExit(g); !failure.empty()) TellExitAutosaveFailed(failure);
  g.Machine.Present = [] {};
  g.Machine.Wait = [](int) {};
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  shown.reset();
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  CloseDataFile(g);
  return 0;
}

}  // namespace

int RunGameWindow(const std::string& dataDir, const WindowOptions& options) {
  const SessionSignals signals;
  SdlSession sdl(options);
  try {
    return RunGame(dataDir, options, signals);
  } catch (const std::exception& e) {
    // Told while the display is still open: the box goes where the game's
    // window would have gone.
    ReportFatalError(e.what());
    return 1;
  }
}

void ReportFatalError(const std::string& message) {
  std::cerr << "astrel: " << message << std::endl;
  const bool opened = !SDL_WasInit(SDL_INIT_VIDEO);
  // Any display that can be reached shows the box, also when the driver
  // named for the game did not start.
  if (opened && !OpenVisibleVideo(nullptr)) return;  // no display at all
  // A driver that shows nothing was named: a box there would wait for a
  // click nobody can give.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || IsInvisibleDriver(driver)) {
    if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  // The system's box needs X core fonts or a dialog program, which a bare X
  // server lacks; the game's own box needs only a window and the game's font.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Astrel", message.c_str(), nullptr) != 0) {
    ShowOwnMessageBox("Astrel", message);
  }
  if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace astrel
