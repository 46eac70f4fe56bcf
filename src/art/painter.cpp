/*
 * Draws shapes, gradients, light and textures straight into a Surface, each call over what is
 * already there, so the order of calls is the layering. Fill, the lines and the curved shapes end
 * in Plot, which clips to the surface and settles how partial coverage meets a clear pixel. The
 * curved shapes measure from the pixel's centre to their edge and hand Plot the result as
 * coverage. Glow and Nebula write to the rows directly and therefore limit their loops to the
 * surface themselves.
 */
#include "art/painter.hpp"

#include <algorithm>
#include <cmath>

#include "art/noise.hpp"

namespace astrel::art {

namespace {

// The rows or columns lo..hi that lie on a surface of the given extent.
int ClampLow(double v) { return std::max(0, static_cast<int>(std::floor(v))); }
// The bound is inclusive, so the loops use <=. A shape wholly outside gives a low bound above the
// high one and draws nothing: on a width of 100, centre 200 with radius 5 gives 194 and 99.
int ClampHigh(double v, int extent) { return std::min(extent - 1, static_cast<int>(std::ceil(v))); }

}  // namespace

void Plot(Surface& s, int x, int y, Colour c, double a) {
  if (!s.Contains(x, y) || a <= 0) return;
  std::uint32_t& p = s.Row(y)[x];
  // A clear pixel holds a marker, not a colour to blend with; mixing would tint the edge with it.
  // Coverage of 0.5 or more writes the full colour and less leaves the pixel clear, so sprites
  // keep hard outlines.
  if (p == kClear) {
    if (a >= 0.5) p = c;
    return;
  }
  p = a >= 1 ? c : Mix(p, c, a);
}

void Fill(Surface& s, Rect r, Colour c) {
  for (int y = r.Y; y < r.Bottom(); ++y)
    for (int x = r.X; x < r.Right(); ++x) Plot(s, x, y, c);
}

void GradientDown(Surface& s, Rect r, Colour top, Colour bottom) {
  for (int y = r.Y; y < r.Bottom(); ++y) {
    // Dividing by H - 1 makes the last row exactly `bottom`: five rows use 0, 0.25, 0.5, 0.75 and
    // 1. A single row takes `top`.
    const double t = r.H > 1 ? double(y - r.Y) / (r.H - 1) : 0;
    HLine(s, r.X, y, r.W, Mix(top, bottom, t));
  }
}

void GradientAcross(Surface& s, Rect r, Colour left, Colour right) {
  for (int x = r.X; x < r.Right(); ++x) {
    const double t = r.W > 1 ? double(x - r.X) / (r.W - 1) : 0;
    VLine(s, x, r.Y, r.H, Mix(left, right, t));
  }
}

void HLine(Surface& s, int x, int y, int w, Colour c) {
  for (int i = 0; i < w; ++i) Plot(s, x + i, y, c);
}

void VLine(Surface& s, int x, int y, int h, Colour c) {
  for (int i = 0; i < h; ++i) Plot(s, x, y + i, c);
}

void Outline(Surface& s, Rect r, Colour c) {
  // With a width of zero the two vertical lines would still be drawn, so empty rectangles stop
  // here.
  if (r.W <= 0 || r.H <= 0) return;
  HLine(s, r.X, r.Y, r.W, c);
  HLine(s, r.X, r.Bottom() - 1, r.W, c);
  VLine(s, r.X, r.Y, r.H, c);
  VLine(s, r.Right() - 1, r.Y, r.H, c);
}

void Bevel(Surface& s, Rect r, Colour light, Colour shade, int width) {
  // Each pass draws a ring one pixel further in and stops when none fits: width 6 on a 5 by 5
  // rectangle draws three. Shade comes after light, so it owns the top right and bottom left
  // corners.
  for (int i = 0; i < width && r.W > 2 * i && r.H > 2 * i; ++i) {
    HLine(s, r.X + i, r.Y + i, r.W - 2 * i, light);
    VLine(s, r.X + i, r.Y + i, r.H - 2 * i, light);
    HLine(s, r.X + i, r.Bottom() - 1 - i, r.W - 2 * i, shade);
    VLine(s, r.Right() - 1 - i, r.Y + i, r.H - 2 * i, shade);
  }
}

void Line(Surface& s, int x0, int y0, int x1, int y1, Colour c, double a) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's error term, with dy kept negative; one step may move along both axes. From (0, 0)
  // to (3, 1) it plots (0, 0), (1, 0), (2, 1) and (3, 1), both ends included.
  int err = dx + dy;
  for (int guard = 0; guard < 100000; ++guard) {
    Plot(s, x0, y0, c, a);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void ThickLine(Surface& s, double x0, double y0, double x1, double y1, double width, Colour c) {
  const double half = width / 2;
  const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
  const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
  const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
  const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
  const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // The nearest point on the segment, as a fraction of its length. Clamping it rounds the
      // ends, and a segment of no length becomes a dot.
      const double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0;
      const double d = std::hypot(px - t * vx, py - t * vy);
      // The edge fades over one pixel: width 3 is solid up to 1 from the centre line and gone at
      // 2.
      Plot(s, x, y, c, std::clamp(half + 0.5 - d, 0.0, 1.0));
    }
}

void Ellipse(Surface& s, double cx, double cy, double rx, double ry, Colour c, double a) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = ClampLow(cy - ry - 1); y <= ClampHigh(cy + ry + 1, s.Height); ++y)
    for (int x = ClampLow(cx - rx - 1); x <= ClampHigh(cx + rx + 1, s.Width); ++x) {
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      // Exact for a circle, an estimate otherwise, because the smaller radius sets the scale: with
      // radii 10 and 4, a point one pixel past the long end counts as 0.4 away and keeps a
      // coverage of 0.1.
      const double d = (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
      Plot(s, x, y, c, a * std::clamp(0.5 - d, 0.0, 1.0));
    }
}

void Disc(Surface& s, double cx, double cy, double radius, Colour c, double a) {
  Ellipse(s, cx, cy, radius, radius, c, a);
}

void Ring(Surface& s, double cx, double cy, double radius, double width, Colour c, double a) {
  const double r = radius + width + 2;
  for (int y = ClampLow(cy - r); y <= ClampHigh(cy + r, s.Height); ++y)
    for (int x = ClampLow(cx - r); x <= ClampHigh(cx + r, s.Width); ++x) {
      // `radius` runs along the middle of the band: radius 10 and width 2 are solid from 9.5 to
      // 10.5 and fade out by 8.5 and 11.5.
      const double d = std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - radius);
      Plot(s, x, y, c, a * std::clamp(width / 2 + 0.5 - d, 0.0, 1.0));
    }
}

void Glow(Surface& s, double cx, double cy, double radius, Colour c, double strength) {
  if (radius <= 0) return;
  const double r = radius + 1;
  for (int y = ClampLow(cy - r); y <= ClampHigh(cy + r, s.Height); ++y)
    for (int x = ClampLow(cx - r); x <= ClampHigh(cx + r, s.Width); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
      if (d >= 1) continue;
      std::uint32_t& p = s.Row(y)[x];
      // Light falls only on pixels already drawn, so a glow adds no halo around a sprite's
      // outline.
      if (p == kClear) continue;
      const double f = (1 - d) * (1 - d) * strength;
      p = Add(p, c, f);
    }
}

void Sphere(Surface& s, double cx, double cy, double radius, const SurfaceColour& colourAt,
            Colour rim, double light) {
  if (radius <= 0) return;
  // Light from the upper left and a little in front.
  const double lx = -0.55, ly = -0.5, lz = 0.67;
  const double r = radius + 2;
  for (int y = ClampLow(cy - r); y <= ClampHigh(cy + r, s.Height); ++y)
    for (int x = ClampLow(cx - r); x <= ClampHigh(cx + r, s.Width); ++x) {
      const double u = (x + 0.5 - cx) / radius, v = (y + 0.5 - cy) / radius;
      const double d2 = u * u + v * v;
      const double edge = std::clamp((1 - std::sqrt(d2)) * radius + 0.5, 0.0, 1.0);
      if (edge <= 0) continue;
      // Pixels on the soft rim can lie just outside the unit circle; the max keeps the square root
      // from going negative there.
      const double z = std::sqrt(std::max(0.0, 1 - d2));
      const double lambert = std::max(0.0, u * lx + v * ly + z * lz);
      const double shade = std::clamp(0.08 + 1.05 * std::sqrt(lambert) * std::sqrt(std::sqrt(lambert)) *
                                              std::sqrt(std::sqrt(std::sqrt(lambert))) * light,
                                      0.0, 1.25);  // about lambert^0.875: a soft terminator
      Colour c = Scale(colourAt(u, v), shade);
      if (rim != 0) {
        const double edge3 = (1 - z) * (1 - z) * (1 - z);
        // The cube holds the rim light near the edge (z = 0.5 leaves 0.125). The unlit side still
        // gets 0.35 + 0.65 * 0.3 = 0.545 of it.
        const double fres = edge3 * (0.35 + 0.65 * std::clamp(lambert + 0.3, 0.0, 1.0));
        c = Add(c, rim, std::clamp(fres, 0.0, 1.0));
      }
      const double l2 = lambert * lambert, l4 = l2 * l2, l8 = l4 * l4, l16 = l8 * l8;
      // Lambert to the 24th power gives a tight highlight: 0.9 adds about 0.02, while 0.8 falls
      // below the cut-off.
      const double spec = l16 * l8 * 0.25 * light;
      if (spec > 0.002) c = Add(c, Rgb(255, 255, 255), spec);
      Plot(s, x, y, c, edge);
    }
}

void StarField(Surface& s, Rect r, double density, std::uint32_t seed) {
  // Density counts stars per thousand pixels: 5 gives about 50 on a 100 by 100 area.
  const double chance = density / 1000.0;
  for (int y = r.Y; y < r.Bottom(); ++y)
    for (int x = r.X; x < r.Right(); ++x) {
      if (HashUnit(x, y, seed) >= chance) continue;
      const double b = HashUnit(x, y, seed + 1);
      const double tint = HashUnit(x, y, seed + 2);
      Colour c = tint < 0.15 ? Rgb(255, 210, 170) : (tint < 0.35 ? Rgb(170, 200, 255) : Rgb(235, 240, 255));
      // Squaring favours faint stars: b = 0.5 gives a level of 0.44, not 0.63.
      const double level = 0.25 + 0.75 * b * b;
      Plot(s, x, y, Add(s.Get(x, y), c, level));
      if (b > 0.93) {  // a few bright ones with a small cross of light
        const double arm = level * 0.45;
        Plot(s, x + 1, y, Add(s.Get(x + 1, y), c, arm));
        Plot(s, x - 1, y, Add(s.Get(x - 1, y), c, arm));
        Plot(s, x, y + 1, Add(s.Get(x, y + 1), c, arm));
        Plot(s, x, y - 1, Add(s.Get(x, y - 1), c, arm));
      }
    }
}

void Nebula(Surface& s, Rect r, Colour c, double cell, double strength, std::uint32_t seed) {
  // The fifth octave has features of cell / 16, so a step of cell / 24 still resolves them. Cells
  // under 24 give a step of 0, which SampledField raises to 1.
  const SampledField field(r.X, r.Y, r.W, r.H, static_cast<int>(cell / 24),
                           [&](double x, double y) { return FractalNoise(x, y, cell, 5, seed); });
  // Only the part of the rectangle that lies on the surface; the clouds
  // cover whole backgrounds, so the loop is kept plain.
  const int left = std::max(r.X, 0), right = std::min(r.Right(), s.Width);
  const int top = std::max(r.Y, 0), bottom = std::min(r.Bottom(), s.Height);
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = left; x < right; ++x) {
      // Noise up to 0.45 leaves gaps between the clouds and about 0.9 reaches full strength; 0.7
      // gives 0.55, squared to 0.3 for soft borders.
      const double f = (field.At(x, y) - 0.45) * 2.2;
      if (f <= 0) continue;
      const double g = f < 1 ? f : 1.0;
      row[x] = Add(row[x], c, g * g * strength);
    }
  }
}

void BrushedMetal(Surface& s, Rect r, Colour base, double streak, std::uint32_t seed) {
  for (int y = r.Y; y < r.Bottom(); ++y)
    for (int x = r.X; x < r.Right(); ++x) {
      // Neighbouring rows lie three lattice cells apart and share no corners, while a value
      // carries over about 7 pixels across, so the streaks run sideways. A streak of 0.2 scales
      // the colour between 0.9 and 1.1.
      const double n = ValueNoise(x * 0.15, y * 3.0, 1.0, seed) - 0.5;
      Plot(s, x, y, Scale(base, 1 + n * streak));
    }
}

}  // namespace astrel::art
