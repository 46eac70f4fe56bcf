// The splash: the game's name over a rising world, with the bottom right
// kept quiet for the version label.
#include <algorithm>
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/environment_looks.hpp"
#include "art/sprite.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::art {

Surface DrawSplash(const Lettering& letters) {
  Surface s(498, 282);
  const Rect all{0, 0, 498, 282};
  GradientDown(s, all, Rgb(4, 6, 20), Rgb(10, 8, 30));
  Nebula(s, all, Rgb(110, 50, 160), 90, 0.7, 701);
  Nebula(s, all, Rgb(30, 90, 170), 60, 0.5, 702);
  StarField(s, all, 8, 703);
  // A world rising at the bottom left, lit from the upper right.
  EnvironmentArt home{1, "Terran", 0, 0};
  const EnvironmentLook look = LookOf(home);
  Glow(s, 150, 520, 330, Rgb(60, 130, 255), 0.5);
  Sphere(s, 150, 520, 300, [&](double u, double v) { return GlobeAt(look, u * 0.4, v * 0.4 + 0.2); },
         Rgb(90, 170, 255), 1.0);
  // A distant sun.
  Glow(s, 420, 60, 90, Rgb(255, 200, 120), 0.8);
  Disc(s, 420, 60, 6, Rgb(255, 250, 230));

  TextStyle title;
  title.Pixels = 64;
  title.Bold = true;
  title.Ink = Rgb(255, 255, 255);
  const Rect band{0, 40, 498, 90};
  Surface words = NewSprite(band.W, band.H);
  letters.WriteCentred(words, {0, 0, band.W, band.H}, "ASTREL", title);
  // Gold to white from the bottom up, with a soft glow behind.
  for (int y = 0; y < words.Height; ++y)
    for (int x = 0; x < words.Width; ++x)
      if (words.Get(x, y) != kClear) Glow(s, band.X + x, band.Y + y, 6, Rgb(40, 30, 10), 0.08);
  for (int y = 0; y < words.Height; ++y)
    for (int x = 0; x < words.Width; ++x)
      if (words.Get(x, y) != kClear) {
        s.Set(band.X + x + 2, band.Y + y + 3, Rgb(20, 10, 30));
      }
  for (int y = 0; y < words.Height; ++y)
    for (int x = 0; x < words.Width; ++x)
      if (words.Get(x, y) != kClear)
        s.Set(band.X + x, band.Y + y, Mix(Rgb(255, 255, 240), Rgb(255, 170, 50), y / double(band.H)));
  TextStyle tag;
  tag.Pixels = 13;
  tag.Ink = Rgb(200, 215, 240);
  tag.Shadow = Rgb(0, 0, 0);
  letters.WriteCentred(s, {0, 132, 498, 20}, "Explore  -  Colonise  -  Build  -  Conquer", tag);
  // Keep the version label's corner calm: a shade under the label's box
  // that fades out over a few pixels, so that it reads as shadow rather
  // than as a patch pasted on the picture.
  const Rect calm{378, 229, 110, 31};
  constexpr int kFade = 8;
  for (int y = calm.Y - kFade; y < calm.Bottom() + kFade; ++y)
    for (int x = calm.X - kFade; x < calm.Right() + kFade; ++x) {
      const int dx = std::max({calm.X - x, x - (calm.Right() - 1), 0});
      const int dy = std::max({calm.Y - y, y - (calm.Bottom() - 1), 0});
      const double out = std::min(1.0, std::sqrt(double(dx * dx + dy * dy)) / kFade);
      s.Set(x, y, Scale(s.Get(x, y), 0.45 + 0.55 * out * out));
    }
  return s;
}

}  // namespace astrel::art
