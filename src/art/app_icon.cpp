#include "art/app_icon.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/colour.hpp"

namespace astrel::art {

namespace {

using namespace palette;

// A colour with coverage, laid over what is below it.
struct Paint {
  double R = 0, G = 0, B = 0, A = 0;  // premultiplied
  void Over(Colour c, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    R = Red(c) * alpha + R * (1 - alpha);
    G = Green(c) * alpha + G * (1 - alpha);
    B = Blue(c) * alpha + B * (1 - alpha);
    A = alpha + A * (1 - alpha);
  }
};

// The picture is laid out on a unit square: x right, y down.
constexpr double kTileMargin = 0.03;  // rounded to whole pixels, so the rim stays crisp
constexpr double kTileCorner = 0.2;
constexpr double kPlanetX = 0.45, kPlanetY = 0.56, kPlanetRadius = 0.25;
constexpr double kRingOuter = 0.43, kRingInner = 0.33, kRingFlatten = 0.3;
constexpr double kRingTilt = -0.35;  // radians; the right end of the ring is the higher

// Distance outside the rounded tile (negative inside).
double TileDistance(double x, double y, double pixel) {
  const double inset = std::round(kTileMargin / pixel) * pixel;
  const double half = 0.5 - inset - kTileCorner;
  const double dx = std::max(std::abs(x - 0.5) - half, 0.0);
  const double dy = std::max(std::abs(y - 0.5) - half, 0.0);
  return std::hypot(dx, dy) - kTileCorner;
}

// The ring in its own frame: where it is (0..1 band strength) and whether
// the point lies on its near half, which passes in front of the planet.
struct RingHit {
  double Strength = 0;
  bool Near = false;
};

RingHit Ring(double x, double y) {
  const double dx = x - kPlanetX, dy = y - kPlanetY;
  const double c = std::cos(kRingTilt), s = std::sin(kRingTilt);
  const double u = dx * c + dy * s;
  const double v = (-dx * s + dy * c) / kRingFlatten;
  const double r = std::hypot(u, v);
  if (r < kRingInner || r > kRingOuter) return {};
  const double across = (r - kRingInner) / (kRingOuter - kRingInner);
  // Two bands with a dark gap between them, as ice rings show.
  const double strength = across < 0.55 ? 0.95 : (across < 0.65 ? 0.35 : 0.75);
  return {strength, v > 0};
}

Colour RingColour(double strength) { return Mix(Rgb(120, 110, 90), Rgb(236, 220, 180), strength); }

// The planet's lit surface at a point inside its disc, lit from the upper left.
Colour PlanetColour(double x, double y) {
  const double nx = (x - kPlanetX) / kPlanetRadius, ny = (y - kPlanetY) / kPlanetRadius;
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double light = std::clamp(-0.55 * nx - 0.6 * ny + 0.58 * nz, 0.0, 1.0);
  // Seas and land in broad bands that follow the sphere.
  const double band = std::sin(6.0 * ny + 2.2 * std::sin(3.0 * nx + 1.0));
  const Colour ground = Mix(Rgb(40, 110, 200), Rgb(80, 190, 130), 0.5 + 0.5 * band);
  Colour c = Scale(ground, 0.18 + 1.0 * light);
  const double rim = std::pow(1 - nz, 3);  // the air glows at the edge
  return Add(c, GlowCyan, 0.55 * rim);
}

// The fleet: an arrow-headed ship flying up and to the right, above the planet.
double ShipCover(double x, double y) {
  const double angle = -std::numbers::pi / 4;
  const double ox = 0.76, oy = 0.24;
  const double c = std::cos(angle), s = std::sin(angle);
  const double along = (x - ox) * c + (y - oy) * s;  // along the ship, nose ahead
  const double side = -(x - ox) * s + (y - oy) * c;
  constexpr double kLength = 0.22, kHalfWidth = 0.085;
  if (along < -kLength / 2 || along > kLength / 2) return 0;
  const double t = (kLength / 2 - along) / kLength;  // 0 at the nose, 1 at the tail
  return std::abs(side) <= kHalfWidth * t ? 1 : 0;
}

bool ShipEngine(double x, double y) {
  const double ex = 0.76 - 0.11 * std::cos(-std::numbers::pi / 4);
  const double ey = 0.24 - 0.11 * std::sin(-std::numbers::pi / 4);
  return std::hypot(x - ex, y - ey) < 0.05;
}

// A few stars on the tile, brightest first; small icons show only the bright ones.
struct Star {
  double X, Y, Radius, Light;
};
constexpr Star kStars[] = {
    {0.20, 0.20, 0.028, 1.0}, {0.83, 0.70, 0.022, 0.9}, {0.55, 0.14, 0.016, 0.7},
    {0.14, 0.78, 0.014, 0.6}, {0.88, 0.46, 0.012, 0.5}, {0.32, 0.34, 0.010, 0.45},
};

Paint Sample(double x, double y, double pixel) {
  Paint p;
  const double edge = TileDistance(x, y, pixel);
  if (edge > 0) return p;
  // The tile: deep space, a little lighter at the top, with a steel rim.
  p.Over(Mix(Rgb(18, 30, 64), Space, y), 1);
  const double rimWidth = std::max(pixel, 0.025);
  if (edge > -rimWidth) p.Over(SteelEdge, 0.85);
  // At 16 pixels a star would be a stray dot; from 32 the bright ones show, from 48 all.
  const double dimmest = pixel > 1.0 / 24 ? 2.0 : (pixel > 1.0 / 40 ? 0.7 : 0.0);
  for (const Star& star : kStars) {
    const double radius = std::max(star.Radius, 0.6 * pixel);
    if (star.Light >= dimmest && std::hypot(x - star.X, y - star.Y) < radius)
      p.Over(Rgb(220, 235, 255), star.Light);
  }
  const RingHit ring = Ring(x, y);
  if (ring.Strength > 0 && !ring.Near) p.Over(RingColour(ring.Strength), 1);
  if (std::hypot(x - kPlanetX, y - kPlanetY) < kPlanetRadius) p.Over(PlanetColour(x, y), 1);
  if (ring.Strength > 0 && ring.Near) p.Over(RingColour(ring.Strength), 1);
  if (ShipEngine(x, y)) p.Over(Amber, 0.9);
  if (ShipCover(x, y) > 0) p.Over(Mix(Rgb(250, 250, 255), SteelLight, (y - 0.12) * 4), 1);
  return p;
}

}  // namespace

AppIcon DrawAppIcon(int size) {
  AppIcon icon;
  if (size < 1) return icon;
  icon.Size = size;
  icon.Pixels.assign(static_cast<std::size_t>(size) * size, 0);
  // Each pixel is the average of a grid of samples, which smooths the edges.
  const int grid = size <= 32 ? 8 : 4;
  const double pixel = 1.0 / size;
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < grid; ++sy)
        for (int sx = 0; sx < grid; ++sx) {
          const Paint p = Sample((px + (sx + 0.5) / grid) * pixel, (py + (sy + 0.5) / grid) * pixel, pixel);
          r += p.R, g += p.G, b += p.B, a += p.A;
        }
      const double n = grid * grid;
      a /= n;
      const auto channel = [&](double premultiplied) {
        return a > 0 ? static_cast<std::uint32_t>(std::clamp(premultiplied / n / a + 0.5, 0.0, 255.0)) : 0u;
      };
      const auto alpha = static_cast<std::uint32_t>(std::clamp(a * 255 + 0.5, 0.0, 255.0));
      icon.Pixels[static_cast<std::size_t>(py) * size + px] =
          alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
  return icon;
}

}  // namespace astrel::art
