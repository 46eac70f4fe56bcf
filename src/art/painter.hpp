#pragma once
// The small brushes every picture is composed of: fills, gradients, bevels,
// lines, discs, lit spheres, glows, star fields and nebulae.
#include <cstdint>
#include <functional>

#include "art/colour.hpp"
#include "state/surface.hpp"

namespace astrel::art {

struct Rect {
  int X = 0, Y = 0, W = 0, H = 0;
  int Right() const { return X + W; }    // one past the last column
  int Bottom() const { return Y + H; }   // one past the last row
  Rect Inset(int d) const { return {X + d, Y + d, W - 2 * d, H - 2 * d}; }
};

// The colour that marks "nothing here" while a sprite is being drawn; the
// sprite stamp turns it into black on the sprite and white on the mask.
constexpr Colour kClear = 0xFF00FEu;

// Puts colour c over the pixel with opacity a (0..1). Over kClear a pixel is
// either taken whole (a >= 0.5) or left clear, so sprite edges stay hard and
// their masks exact.
void Plot(Surface& s, int x, int y, Colour c, double a = 1.0);

void Fill(Surface& s, Rect r, Colour c);
void GradientDown(Surface& s, Rect r, Colour top, Colour bottom);
void GradientAcross(Surface& s, Rect r, Colour left, Colour right);
void HLine(Surface& s, int x, int y, int w, Colour c);
void VLine(Surface& s, int x, int y, int h, Colour c);
void Outline(Surface& s, Rect r, Colour c);
// Light on the top and left edges, shade on the bottom and right, `width` deep.
void Bevel(Surface& s, Rect r, Colour light, Colour shade, int width = 1);
void Line(Surface& s, int x0, int y0, int x1, int y1, Colour c, double a = 1.0);
// A line of thickness about `width`, with soft ends.
void ThickLine(Surface& s, double x0, double y0, double x1, double y1, double width, Colour c);

void Disc(Surface& s, double cx, double cy, double radius, Colour c, double a = 1.0);
void Ring(Surface& s, double cx, double cy, double radius, double width, Colour c, double a = 1.0);
// An ellipse filled with c (axis-aligned).
void Ellipse(Surface& s, double cx, double cy, double rx, double ry, Colour c, double a = 1.0);

// Light added around a point, fading to nothing at `radius`.
void Glow(Surface& s, double cx, double cy, double radius, Colour c, double strength = 1.0);

// The colour of a point on a sphere's surface, u and v in -1..1 across the
// disc (u to the right, v downward), before light and shade.
using SurfaceColour = std::function<Colour(double u, double v)>;

// A sphere lit from the upper left, with a dark limb, a soft terminator and
// an atmosphere rim of `rim` colour (black for none).
void Sphere(Surface& s, double cx, double cy, double radius, const SurfaceColour& colourAt,
            Colour rim, double light = 1.0);

// Stars of different brightness and a few coloured ones, about `density`
// per thousand pixels.
void StarField(Surface& s, Rect r, double density, std::uint32_t seed);

// Clouds of light in colour c added over the rectangle.
void Nebula(Surface& s, Rect r, Colour c, double cell, double strength, std::uint32_t seed);

// Brushed metal: the base colour with fine horizontal streaks.
void BrushedMetal(Surface& s, Rect r, Colour base, double streak, std::uint32_t seed);

}  // namespace astrel::art
