#include "platform/picture_fit.hpp"

#include <algorithm>
#include <cstdint>

namespace astrel {
namespace {

// a / b rounded down, also for a negative a.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }

// The picture filling the target along the side that limits it.
Placement Fill(int cw, int ch, int tw, int th) {
  Placement p;
  // tw / cw <= th / ch: the width limits.
  if (static_cast<std::int64_t>(tw) * ch <= static_cast<std::int64_t>(th) * cw) {
    p.Width = tw;
    p.Height = static_cast<int>((2 * static_cast<std::int64_t>(ch) * tw + cw) / (2 * cw));
  } else {
    p.Height = th;
    p.Width = static_cast<int>((2 * static_cast<std::int64_t>(cw) * th + ch) / (2 * ch));
  }
  p.Width = std::clamp(p.Width, 1, tw);
  p.Height = std::clamp(p.Height, 1, th);
  if (p.Width % cw == 0 && p.Height == p.Width / cw * ch) p.Whole = p.Width / cw;
  return p;
}

Placement AtWhole(int cw, int ch, int factor) {
  Placement p;
  p.Width = cw * factor;
  p.Height = ch * factor;
  p.Whole = factor;
  return p;
}

}  // namespace

Placement PlacePicture(int cw, int ch, int tw, int th, ScaleMode mode) {
  if (cw <= 0 || ch <= 0 || tw <= 0 || th <= 0) return {};
  const int whole = std::min(tw / cw, th / ch);
  Placement p;
  if (mode.Kind == ScaleKind::Whole && whole >= 1) {
    p = AtWhole(cw, ch, std::min(whole, std::max(mode.Factor, 1)));
  } else if (mode.Kind == ScaleKind::Fit && whole >= 1) {
    // The whole factor unless it is below four fifths of the factor that
    // fills the window: 1 in a 1366 by 768 window (which a 1.92 fills) is
    // too small, 3 in 2560 by 1440 (3.6) is big enough.
    const bool bigEnough = 5LL * whole * cw >= 4LL * tw || 5LL * whole * ch >= 4LL * th;
    p = bigEnough ? AtWhole(cw, ch, whole) : Fill(cw, ch, tw, th);
  } else {
    p = Fill(cw, ch, tw, th);
  }
  p.X = (tw - p.Width) / 2;
  p.Y = (th - p.Height) / 2;
  return p;
}

bool OnPicture(const Placement& p, int x, int y) {
  return x >= p.X && y >= p.Y && x < p.X + p.Width && y < p.Y + p.Height;
}

int TargetToCanvas(int target, int pictureStart, int pictureLength, int canvasLength) {
  if (pictureLength <= 0) return 0;
  // The canvas pixel under the middle of the target pixel.
  const std::int64_t canvas =
      FloorDiv((2 * (static_cast<std::int64_t>(target) - pictureStart) + 1) * canvasLength, 2LL * pictureLength);
  return static_cast<int>(std::clamp<std::int64_t>(canvas, -1000000, 1000000));
}

void FirstWindowSize(int cw, int ch, int uw, int uh, ScaleMode mode, int& width, int& height) {
  width = std::max(cw, 1);
  height = std::max(ch, 1);
  if (cw <= 0 || ch <= 0 || uw <= 0 || uh <= 0) return;
  Placement p = PlacePicture(cw, ch, uw, uh, mode);
  if (p.Whole == 0) p = PlacePicture(cw, ch, uw * 9 / 10, uh * 9 / 10, ScaleMode{ScaleKind::Sharp, 0});
  if (mode.Kind == ScaleKind::Whole && p.Whole == 0) p = AtWhole(cw, ch, 1);
  width = std::max(p.Width, 1);
  height = std::max(p.Height, 1);
}

}  // namespace astrel
