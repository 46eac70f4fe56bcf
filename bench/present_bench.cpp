// Handing the 640 by 400 canvas to the display at a whole factor: our own
// scaler against SDL's scaled blit into a surface laid out as the window's,
// and what the window costs per tick when the frame is still and when it
// changed (SDL's dummy driver, so the display itself costs nothing).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "canvas_ratio.hpp"
#include "state/surface.hpp"
#include "platform/integer_scale.hpp"
#include "platform/scaled_window.hpp"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

astrel::Surface Canvas() {
  astrel::Surface canvas(kWidth, kHeight);
  for (std::size_t i = 0; i < canvas.Pixels.size(); ++i) canvas.Pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFFu;
  return canvas;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr WindowLikeSurface(int scale) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kWidth * scale, kHeight * scale, 32, SDL_PIXELFORMAT_RGB888));
}

void BM_ScaleRows(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  astrel::Surface canvas = Canvas();
  SurfacePtr target = WindowLikeSurface(scale);
  astrel::bench::TimeInCanvasCopies(state, [&] {
    astrel::ScaleRows(canvas.Pixels.data(), kWidth, 0, kHeight, scale, static_cast<std::uint8_t*>(target->pixels),
                      static_cast<std::size_t>(target->pitch));
    benchmark::DoNotOptimize(target->pixels);
  });
}
BENCHMARK(BM_ScaleRows)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_SdlBlitScaled(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  astrel::Surface canvas = Canvas();
  SurfacePtr target = WindowLikeSurface(scale);
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(canvas.Pixels.data(), kWidth, kHeight, 32, kWidth * 4,
                                                       SDL_PIXELFORMAT_RGB888));
  SDL_Rect to{0, 0, kWidth * scale, kHeight * scale};
  astrel::bench::TimeInCanvasCopies(state, [&] {
    SDL_BlitScaled(source.get(), nullptr, target.get(), &to);
    benchmark::DoNotOptimize(target->pixels);
  });
}
BENCHMARK(BM_SdlBlitScaled)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The window on SDL's dummy driver, which keeps its surface in memory.
class DummyDisplay {
 public:
  DummyDisplay() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~DummyDisplay() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

void BM_PresentStillFrame(benchmark::State& state) {
  DummyDisplay display;
  if (!display.Ok()) return state.SkipWithError("no SDL dummy video driver");
  astrel::ScaledWindow window("", kWidth, kHeight, static_cast<int>(state.range(0)), SDL_WINDOW_HIDDEN);
  const astrel::Surface canvas = Canvas();
  window.Present(canvas);
  astrel::bench::TimeInCanvasCopies(state, [&] { benchmark::DoNotOptimize(window.Present(canvas)); });
}
BENCHMARK(BM_PresentStillFrame)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PresentChangedFrame(benchmark::State& state) {
  DummyDisplay display;
  if (!display.Ok()) return state.SkipWithError("no SDL dummy video driver");
  astrel::ScaledWindow window("", kWidth, kHeight, static_cast<int>(state.range(0)), SDL_WINDOW_HIDDEN);
  astrel::Surface canvas = Canvas();
  std::uint32_t n = 0;
  astrel::bench::TimeInCanvasCopies(state, [&] {
    // The top and bottom rows change, so the whole canvas is handed over.
    canvas.Pixels.front() = canvas.Pixels.back() = ++n & 0xFFFFFFu;
    benchmark::DoNotOptimize(window.Present(canvas));
  });
}
BENCHMARK(BM_PresentChangedFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// A changed frame in a window of a player's size, where the canvas is
// shown at a sharp fractional factor: 1366 by 768 and 1920 by 1080.
void BM_PresentChangedFrameSharp(benchmark::State& state) {
  DummyDisplay display;
  if (!display.Ok()) return state.SkipWithError("no SDL dummy video driver");
  astrel::ScaledWindow window("", kWidth, kHeight, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                              astrel::ScaleMode{}, SDL_WINDOW_HIDDEN);
  astrel::Surface canvas = Canvas();
  std::uint32_t n = 0;
  astrel::bench::TimeInCanvasCopies(state, [&] {
    canvas.Pixels.front() = canvas.Pixels.back() = ++n & 0xFFFFFFu;
    benchmark::DoNotOptimize(window.Present(canvas));
  });
}
BENCHMARK(BM_PresentChangedFrameSharp)->Args({1366, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
