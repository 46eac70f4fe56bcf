#include "platform/sdl_window.hpp"

#include <SDL.h>

#include <signal.h>

#include <algorithm>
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
#include "shell/exit_autosave.hpp"
#include "shell/game_loop.hpp"
#include "shell/keyboard.hpp"
#include "shell/save_commands.hpp"
#include "shell/splash.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 400;
constexpr Uint64 kTickMs = 20;
constexpr Uint64 kSplashMs = 150;

// The largest whole factor at which the canvas fits the display.
int WindowScale() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return 1;
  return std::max(1, std::min(bounds.w / kCanvasWidth, bounds.h / kCanvasHeight));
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

// Returns false when the game should end.
bool HandleEvent(Game& g, ScaledWindow& window, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (Exposes(e, window)) window.Repaint();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (const int b = ButtonCode(e.button.button))
        OnMouseDown(g, b, window.ToCanvas(e.button.x), window.ToCanvas(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (const int b = ButtonCode(e.button.button))
        OnMouseUp(g, b, window.ToCanvas(e.button.x), window.ToCanvas(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      OnMouseMove(g, window.ToCanvas(e.motion.x), window.ToCanvas(e.motion.y));
      break;
    case SDL_KEYDOWN: {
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
    SetHint(SDL_HINT_VIDEODRIVER, options.VideoDriver, nullptr);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("Cannot open the display");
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

int RunGame(const std::string& dataDir, const WindowOptions& options, const SessionSignals& signals) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.DataDir = dataDir;
  g.Machine.SecondsSinceMidnight = SecondsSinceMidnight;
  const int scale = WindowScale();

  // The splash shows before anything slow is prepared, at the main window's
  // scale; its time runs from when it loads its picture. The game is set up
  // and its first frame drawn behind it, so the main window can take its
  // place as soon as the splash's time is up.
  const Uint64 splashEnd = SDL_GetTicks64() + kSplashMs;
  const Surface splashPicture = SplashPicture(g);
  auto splash =
      std::make_unique<ScaledWindow>("", splashPicture.Width, splashPicture.Height, scale, SDL_WINDOW_BORDERLESS);
  splash->Present(splashPicture);
  InitialiseGame(g);
  g.Hooks.TurnEnded = Autosave;
  if (options.ContinueNewest) ContinueNewestAutosave(g);
  else if (!options.LoadPath.empty()) LoadAndTell(g, options.LoadPath);
  Redraw(g);
  auto shown = std::make_unique<ScaledWindow>("Astrel v2.0", kCanvasWidth, kCanvasHeight, scale, SDL_WINDOW_HIDDEN);
  ScaledWindow& window = *shown;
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
  Uint64 nextTick = SDL_GetTicks64() + kTickMs;
  SDL_Event e;
  bool running = true;
  while (running) {
    if (signals.EndAsked()) break;
    const Uint64 now = SDL_GetTicks64();
    if (now >= nextTick) {
      stats.OnTick(g.CurrentScreen);
      OnTick(g);
      // A frame like the last one costs only the comparison.
      window.Present(g.Window);
      // A long action delays the next tick rather than bunching ticks up.
      nextTick = std::max(nextTick + kTickMs, SDL_GetTicks64() + 1);
      continue;
    }
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(nextTick - now))) continue;
    do {
      running = HandleEvent(g, window, e);
      if (paused) {
        DropClicksAndKeys();
        paused = false;
        nextTick = SDL_GetTicks64();
        break;
      }
    } while (running && SDL_PollEvent(&e));
  }

  // Closing: the game is saved while its window still stands, so a failure
  // can be told; then nothing more is drawn or waited for, the events still
  // queued for the window go, and only then does the window go, before SDL
  // itself (the session's end): nothing is ever sent to a window that is gone.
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
  std::cerr << "Astrel: " << message << std::endl;
  const bool opened = !SDL_WasInit(SDL_INIT_VIDEO);
  if (opened && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;  // no display at all
  // Without a display SDL may still start a driver that shows nothing; a box
  // there would wait for a click nobody can give.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view shown = driver != nullptr ? driver : "";
  if (shown.empty() || shown == "offscreen" || shown == "dummy") {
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
