// The drawing primitives a frame is made of: text, blits and clears, each
// also given in canvas copies (640 by 400 pixels copied once, same run).
#include <benchmark/benchmark.h>

#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas_ratio.hpp"
#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

template <typename Body>
void Measure(benchmark::State& state, Body&& body) {
  bench::TimeInCanvasCopies(state, std::forward<Body>(body));
}

Surface Sheet(int w, int h) {
  Surface s(w, h);
  for (std::size_t i = 0; i < s.Pixels.size(); ++i) s.Pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  return s;
}

void BM_Print200Strings(benchmark::State& state) {
  Game g;
  std::vector<std::string> lines;
  for (int i = 0; i < 200; ++i) lines.push_back("Orion " + std::to_string(1000 + i) + " Pop 42 MW");  // 20 characters
  SetForeColor(g.Screen, 15);
  for (const auto& line : lines) TextWidth(g, g.Screen, line);  // glyphs in the cache first
  Measure(state, [&] {
    for (int i = 0; i < 200; ++i) {
      SetTextPos(g.Screen, (i % 4) * 160, (i / 4) * 7);
      PrintText(g, g.Screen, lines[i]);
    }
    benchmark::DoNotOptimize(g.Screen.Pixels.data());
  });
}
BENCHMARK(BM_Print200Strings);

void BM_ClearBackBuffer(benchmark::State& state) {
  Surface screen = Sheet(640, 374);
  screen.Background = screen.Pixels;
  Measure(state, [&] {
    ClearSurface(screen);
    benchmark::DoNotOptimize(screen.Pixels.data());
  });
}
BENCHMARK(BM_ClearBackBuffer);

void BM_BlitBackBufferToCanvas(benchmark::State& state) {
  Surface window(640, 400);
  const Surface screen = Sheet(640, 374);
  Measure(state, [&] {
    Blit(window, 8, 18, 624, 374, screen, 0, 0, BlitMode::Copy);
    benchmark::DoNotOptimize(window.Pixels.data());
  });
}
BENCHMARK(BM_BlitBackBufferToCanvas);

// A busy screen: 300 masked 16 by 16 icons, some of them hanging off the edges.
void BM_Blit300MaskedIcons(benchmark::State& state) {
  Surface screen = Sheet(640, 374);
  const Surface icons = Sheet(16 * 40, 32);
  Measure(state, [&] {
    for (int i = 0; i < 300; ++i) {
      const int column = 16 * (i % 40);
      BlitMasked(screen, (i * 37) % 660 - 10, (i * 53) % 390 - 8, 16, 16, icons, column, 16, column, 0);
    }
    benchmark::DoNotOptimize(screen.Pixels.data());
  });
}
BENCHMARK(BM_Blit300MaskedIcons);

}  // namespace
}  // namespace astrel
