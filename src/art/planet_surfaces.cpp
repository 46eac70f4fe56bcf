// The planet screen's backgrounds, one per environment and size: the world
// seen from its own orbit, the larger worlds filling more of the view, and
// a darker left panel where the planet's figures are printed.
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/environment_looks.hpp"
#include "art/noise.hpp"

namespace astrel::art {

Surface DrawPlanetSurface(const EnvironmentArt& environment, int size) {
  Surface s(kScreenW, kScreenH);
  const EnvironmentLook look = LookOf(environment);
  const Rect all{0, 0, kScreenW, kScreenH};
  GradientDown(s, all, Rgb(4, 6, 18), Rgb(2, 2, 8));
  Nebula(s, all, Scale(look.Air == 0 ? Rgb(60, 60, 80) : look.Air, 0.4), 120, 0.5,
         500 + static_cast<std::uint32_t>(environment.Id));
  StarField(s, all, 5, 510 + static_cast<std::uint32_t>(environment.Id * 7 + size));
  // The globe, centred under the building grid; its size follows the world's.
  const double radius = 120 + 40 * std::clamp(size, 0, 3);
  if (look.Air != 0) Glow(s, 448, 188, radius + 24, look.Air, 0.45);
  Sphere(s, 448, 188, radius, [&](double u, double v) { return GlobeAt(look, u, v); }, look.Air, 0.9);
  // Left panel: the world's colours, deep and quiet behind the text.
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < 262; ++x) {
      const Colour ground = GroundAt(look, x, y + 40, 2.0);
      const Colour base = Mix(Rgb(4, 6, 14), ground, 0.16 + 0.1 * (y / double(kScreenH)));
      s.Set(x, y, Mix(s.Get(x, y), base, 0.85));
    }
  return s;
}

}  // namespace astrel::art
