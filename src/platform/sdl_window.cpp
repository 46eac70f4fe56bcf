#include "platform/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "data/data_file.hpp"
#include "draw/background.hpp"
#include "draw/text.hpp"
#include "platform/key_codes.hpp"
#include "platform/message_box.hpp"
#include "shell/game_loop.hpp"
#include "shell/keyboard.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

constexpr int kCanvasWidth = 640;
constexpr int kCanvasHeight = 400;
constexpr Uint32 kTickMs = 20;
constexpr Uint32 kSplashMs = 150;

struct SdlError : std::runtime_error {
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// A window that shows one Surface, scaled by a whole factor.
class SurfaceWindow {
 public:
  SurfaceWindow(const char* title, int width, int height, int scale, Uint32 flags) : width_(width), height_(height) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                               height * scale, flags);
    if (!window_) throw SdlError("Cannot open the window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw SdlError("Cannot draw into the window");
    // Pointer positions then arrive in canvas pixels whatever the scale.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) throw SdlError("Cannot create the window's picture");
  }
  ~SurfaceWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  SurfaceWindow(const SurfaceWindow&) = delete;
  SurfaceWindow& operator=(const SurfaceWindow&) = delete;

  void Present(const Surface& s) {
    if (s.Width != width_ || s.Height != height_) return;
    // Pixels are 0x00RRGGBB; ARGB8888 reads the same bits, alpha ignored by the copy.
    SDL_UpdateTexture(texture_, nullptr, s.Pixels.data(), width_ * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  void Show() { SDL_ShowWindow(window_); }
  Uint32 Id() const { return SDL_GetWindowID(window_); }

 private:
  int width_, height_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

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

// The splash picture with the version label in white bold, centred in its box.
Surface SplashPicture(Game& g) {
  Surface splash;
  LoadBackground(g, splash, "Splash.bmp");
  splash.FontPixels = 13;
  const std::string label = std::string("Version ") + ASTREL_VERSION;
  SetBold(splash, true);
  SetForeColor(splash, 15);
  const int x = 384 + (97 - TextWidth(g, splash, label)) / 2;
  const int y = 232 + (25 - TextHeight(g, splash, label)) / 2;
  SetTextPos(splash, x, y);
  PrintText(g, splash, label);
  return splash;
}

// A key that types a character (letters, digits, signs, the keypad, and
// Enter, Backspace, Tab and Escape) cuts the splash short; Shift, Ctrl,
// the arrows and the function keys do not.
bool TypesCharacter(const SDL_Keysym& key) {
  if (key.sym >= 1 && key.sym <= 127) return true;
  return key.sym >= SDLK_KP_DIVIDE && key.sym <= SDLK_KP_PERIOD;
}

// Shows the splash until its first 150 ms tick or a typed key, then sets the
// game up with the splash still on screen. The caller discards the splash
// once the main window shows.
std::unique_ptr<SurfaceWindow> RunSplash(Game& g) {
  Surface picture = SplashPicture(g);
  auto splash = std::make_unique<SurfaceWindow>("", picture.Width, picture.Height, 1, SDL_WINDOW_BORDERLESS);
  splash->Present(picture);
  const Uint64 end = SDL_GetTicks64() + kSplashMs;
  SDL_Event e;
  while (SDL_GetTicks64() < end) {
    const int wait = static_cast<int>(end - SDL_GetTicks64());
    if (!SDL_WaitEventTimeout(&e, std::max(wait, 1))) continue;
    if (e.type == SDL_KEYDOWN && TypesCharacter(e.key.keysym)) break;
    // The first picture may be lost before the window is on screen.
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED))
      splash->Present(picture);
  }
  InitialiseGame(g);
  Redraw(g);
  return splash;
}

bool HandleEvent(Game& g, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (const int b = ButtonCode(e.button.button)) OnMouseDown(g, b, e.button.x, e.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (const int b = ButtonCode(e.button.button)) OnMouseUp(g, b, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      OnMouseMove(g, e.motion.x, e.motion.y);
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

struct SdlSession {
  SdlSession() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) throw SdlError("Cannot open the display");
  }
  ~SdlSession() { SDL_Quit(); }
};

}  // namespace

namespace {

int RunGame(const std::string& dataDir) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.DataDir = dataDir;
  g.Machine.SecondsSinceMidnight = SecondsSinceMidnight;

  auto splash = RunSplash(g);
  SurfaceWindow window("Astrel v2.0", kCanvasWidth, kCanvasHeight, WindowScale(), SDL_WINDOW_HIDDEN);
  g.Machine.Present = [&] { window.Present(g.Window); };
  g.Machine.Wait = [](int ms) { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); };
  window.Present(g.Window);
  window.Show();
  window.Present(g.Window);
  // The splash goes only once the game's window stands in its place.
  splash.reset();

  Uint64 nextTick = SDL_GetTicks64() + kTickMs;
  SDL_Event e;
  bool running = true;
  while (running) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= nextTick) {
      OnTick(g);
      window.Present(g.Window);
      // A long action delays the next tick rather than bunching ticks up.
      nextTick = std::max(nextTick + kTickMs, SDL_GetTicks64() + 1);
      continue;
    }
    if (SDL_WaitEventTimeout(&e, static_cast<int>(nextTick - now))) {
      running = HandleEvent(g, e);
      while (running && SDL_PollEvent(&e)) running = HandleEvent(g, e);
    }
  }
  CloseDataFile(g);
  return 0;
}

}  // namespace

int RunGameWindow(const std::string& dataDir) {
  SdlSession sdl;
  try {
    return RunGame(dataDir);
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
  // The system's box needs X core fonts or a dialog program, which a bare X
  // server lacks; the game's own box needs only a window and the game's font.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Astrel", message.c_str(), nullptr) != 0) {
    ShowOwnMessageBox("Astrel", message);
  }
  if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace astrel
