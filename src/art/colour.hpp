#pragma once
// Colours of the pictures as 0x00RRGGBB pixels, and the few ways we mix them.
#include <algorithm>
#include <cstdint>

namespace astrel::art {

using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  auto clamp = [](int v) { return static_cast<Colour>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}
constexpr int Red(Colour c) { return static_cast<int>((c >> 16) & 255); }
constexpr int Green(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int Blue(Colour c) { return static_cast<int>(c & 255); }

// a at t = 0, b at t = 1.
inline Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return Rgb(lerp(Red(a), Red(b)), lerp(Green(a), Green(b)), lerp(Blue(a), Blue(b)));
}

// Brightness times f (f > 1 brightens, saturating at white per channel).
inline Colour Scale(Colour c, double f) {
  auto s = [f](int v) { return static_cast<int>(v * f + 0.5); };
  return Rgb(s(Red(c)), s(Green(c)), s(Blue(c)));
}

// Light added on top, as glows and stars do.
inline Colour Add(Colour a, Colour b, double amount = 1.0) {
  auto s = [amount](int x, int y) { return static_cast<int>(x + y * amount + 0.5); };
  return Rgb(s(Red(a), Red(b)), s(Green(a), Green(b)), s(Blue(a), Blue(b)));
}

// The house palette: a dark space theme with steel-blue metal.
namespace palette {
constexpr Colour Space = Rgb(4, 6, 16);
constexpr Colour Panel = Rgb(12, 18, 34);
constexpr Colour PanelLight = Rgb(26, 36, 60);
constexpr Colour SteelEdge = Rgb(136, 160, 196);   // the one-pixel lines of the frame
constexpr Colour SteelLight = Rgb(176, 196, 224);
constexpr Colour Steel = Rgb(84, 100, 130);
constexpr Colour SteelShade = Rgb(40, 50, 70);
constexpr Colour SteelDark = Rgb(18, 22, 34);
constexpr Colour GlowCyan = Rgb(96, 220, 255);         // selection and highlight cyan
constexpr Colour Amber = Rgb(255, 190, 70);
constexpr Colour Label = Rgb(230, 238, 250);
constexpr Colour LabelDim = Rgb(150, 165, 190);
}  // namespace palette

}  // namespace astrel::art
