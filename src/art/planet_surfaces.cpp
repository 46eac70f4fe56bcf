// The planet screen's backgrounds, one per environment and size: the world
// seen from its own orbit, the larger worlds filling more of the view, and
// a darker left panel where the planet's figures are printed.
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/environment_looks.hpp"
#include "art/noise.hpp"

namespace astrel::art {

std::vector<Surface> DrawPlanetSurfaces(const EnvironmentArt& environment, const std::vector<int>& sizes) {
  const EnvironmentLook look = LookOf(environment);
  const Globe globe(look);
  const auto id = static_cast<std::uint32_t>(environment.Id);
  // What every size of this world shares: the sky and the left panel's tint.
  Surface sky(kScreenW, kScreenH);
  const Rect all{0, 0, kScreenW, kScreenH};
  GradientDown(sky, all, Rgb(4, 6, 18), Rgb(2, 2, 8));
  Nebula(sky, all, Scale(look.Air == 0 ? Rgb(60, 60, 80) : look.Air, 0.4), 120, 0.5, 500 + id);
  StarField(sky, all, 5, 510 + id * 7);
  Surface panel(262, kScreenH);
  for (int y = 0; y < kScreenH; y += 2)
    for (int x = 0; x < 262; x += 2) {
      const Colour ground = GroundAt(look, x, y + 40, 2.0);
      const Colour base = Mix(Rgb(4, 6, 14), ground, 0.14 + 0.08 * (y / double(kScreenH)));
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) panel.Set(x + i, y + j, base);
    }

  // The building grid covers the middle and right of the screen, so the
  // world itself stands in the left panel, dimmed behind the figures;
  // larger worlds fill more of it.
  std::vector<Surface> out;
  for (int size : sizes) {
    Surface s = sky;
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < 262; ++x) s.Set(x, y, Mix(s.Get(x, y), panel.Get(x, y), 0.7));
    const double radius = 56 + 22 * std::clamp(size, 0, 3);
    const double cx = 131, cy = 292;
    if (look.Air != 0) Glow(s, cx, cy, radius + 18, Scale(look.Air, 0.6), 0.4);
    Sphere(s, cx, cy, radius, [&](double u, double v) { return Scale(globe.At(u, v), 0.55); },
           Scale(look.Air, 0.6), 0.8);
    // A quiet band under the figures at the top of the panel.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 262; ++x) s.Set(x, y, Scale(s.Get(x, y), 0.55 + 0.45 * (y / 200.0) * (y / 200.0)));
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace astrel::art
