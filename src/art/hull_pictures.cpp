// The design screen's hull pictures: a ship seen from above, filling the
// 416 by 330 upper left of the screen, its modules lying under the slot
// rows of its template so that every component seems fitted into the hull.
#include <algorithm>
#include <cmath>

#include "art/art_sheets.hpp"
#include "art/noise.hpp"
#include "art/shapes.hpp"

namespace astrel::art {

namespace {

using namespace palette;

constexpr Rect kShipArea{0, 0, 416, 330};

struct SlotBlock {
  int Row;
  Rect Area;
};

// The cells of a slot row as the design screen lays them out: four to a
// line, 33 pixels apart, at most two lines.
Rect RowArea(const HullSlotRow& r) {
  const int n = std::min(r.Slots, 8);
  const int perLine = std::min(n, 4);
  return {r.X, r.Y, 33 * perLine + 1, n > 4 ? 67 : 34};
}

// A plausible layout for a hull whose template gives no slot rows.
HullArt WithDefaultRows(HullArt h) {
  const int grow = std::clamp(h.Size, 1, 5);
  h.Rows[1] = {2, 40, 150};
  h.Rows[2] = {std::min(2 + grow, 8), 150, 60};
  h.Rows[4] = {2, 300, 150};
  h.Rows[8] = {std::min(1 + grow, 8), 150, 230};
  h.Rows[5] = {grow > 2 ? 2 : 0, 150, 150};
  h.HasRows = true;
  return h;
}

// The outline of the hull: rounded around every module, joined along the
// spine, with a nose to the right and engines to the left.
bool InHull(const std::vector<SlotBlock>& blocks, Rect spine, double x, double y) {
  for (const SlotBlock& b : blocks) {
    const Rect a = b.Area;
    const double dx = std::max({a.X - 14 - x, 0.0, x - (a.Right() + 14)});
    const double dy = std::max({a.Y - 14 - y, 0.0, y - (a.Bottom() + 14)});
    if (dx * dx + dy * dy < 14 * 14) return true;
  }
  // The body: a long ellipse around the spine, sharpened toward the nose.
  const double cx = spine.X + spine.W / 2.0, cy = spine.Y + spine.H / 2.0;
  // Pylons join every module to the body.
  for (const SlotBlock& b : blocks) {
    const Rect a = b.Area;
    const double mid = a.Y + a.H / 2.0;
    if (x > a.X + 6 && x < a.Right() - 6 && y > std::min(mid, cy) && y < std::max(mid, cy)) return true;
  }
  const double t = (x - cx) / (spine.W / 2.0);
  if (std::abs(t) < 1) {
    double half = spine.H / 2.0 * std::sqrt(1 - t * t);
    if (t > 0) half *= 1 - 0.45 * t;
    if (std::abs(y - cy) < half) return true;
  }
  return false;
}

void DrawHull(Surface& s, const std::vector<SlotBlock>& blocks, Rect spine, std::uint32_t seed) {
  // Which pixels the hull covers, worked out once; the shading looks at
  // neighbours a few pixels away.
  std::vector<char> covered(static_cast<std::size_t>(kShipArea.W) * kShipArea.H);
  for (int y = 0; y < kShipArea.H; ++y)
    for (int x = 0; x < kShipArea.W; ++x)
      covered[static_cast<std::size_t>(y) * kShipArea.W + x] = InHull(blocks, spine, x + 0.5, y + 0.5);
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kShipArea.W && y < kShipArea.H &&
           covered[static_cast<std::size_t>(y) * kShipArea.W + x] != 0;
  };
  for (int y = kShipArea.Y; y < kShipArea.Bottom(); ++y)
    for (int x = kShipArea.X; x < kShipArea.Right(); ++x) {
      if (!inside(x, y)) continue;
      // Plates: panel lines every 24 pixels and a little wear.
      const double n = FractalNoise(x, y, 30, 3, seed) - 0.5;
      Colour c = Mix(Rgb(96, 108, 132), Rgb(58, 66, 84), (y - spine.Y) / double(std::max(1, spine.H)));
      c = Scale(c, 1 + 0.18 * n);
      if ((x % 24 == 0 && (y / 6) % 2 == 0) || y % 24 == 0) c = Scale(c, 0.8);
      // Light from the upper left: rim light and shade at the hull's edge.
      if (!inside(x - 2, y - 2)) c = Mix(c, Rgb(200, 214, 240), 0.6);
      else if (!inside(x + 2, y + 2)) c = Scale(c, 0.55);
      s.Set(x, y, c);
    }
  // A dark outline just outside the hull.
  for (int y = kShipArea.Y; y < kShipArea.Bottom(); ++y)
    for (int x = kShipArea.X; x < kShipArea.Right(); ++x)
      if (!inside(x, y) && (inside(x + 1, y) || inside(x - 1, y) || inside(x, y + 1) || inside(x, y - 1)))
        s.Set(x, y, Rgb(10, 12, 18));
}

// Under a slot row: a recessed bay, and beside it what that row holds.
void DrawModule(Surface& s, const SlotBlock& b) {
  const Rect a = b.Area;
  const Rect bay{a.X - 3, a.Y - 3, a.W + 6, a.H + 6};
  Fill(s, bay, Rgb(22, 26, 36));
  Bevel(s, bay, Rgb(12, 14, 20), Rgb(120, 134, 160), 2);
  for (int y = a.Y; y + 33 <= a.Bottom(); y += 33)
    for (int x = a.X; x + 33 <= a.Right(); x += 33) Fill(s, {x + 2, y + 2, 30, 30}, Rgb(30, 36, 50));
  const int cy = a.Y + a.H / 2;
  switch (b.Row) {
    case 1:  // engines: nozzles to the rear with their glow
      for (int y = a.Y + 8; y < a.Bottom() - 6; y += 16) {
        Fill(s, {a.X - 14, y, 11, 10}, Rgb(110, 120, 140));
        Outline(s, {a.X - 14, y, 11, 10}, Rgb(40, 44, 56));
        Glow(s, a.X - 16, y + 5, 14, Rgb(80, 190, 255), 0.9);
      }
      break;
    case 2: case 7: case 10: case 9:  // guns along the top edge of the bay
      for (int x = a.X + 12; x < a.Right() - 8; x += 33) {
        Disc(s, x + 4, a.Y - 6, 5, Rgb(130, 140, 160));
        ThickLine(s, x + 6, a.Y - 6, x + 22, a.Y - 6, b.Row == 10 ? 3 : 2, Rgb(170, 180, 200));
      }
      break;
    case 4:  // systems: the bridge's lit windows
      for (int x = a.X; x < a.Right(); x += 5) Fill(s, {x, a.Bottom() + 5, 3, 2}, Rgb(140, 220, 255));
      break;
    case 5:  // colony domes above the bay
      for (int x = a.X + 16; x < a.Right(); x += 33) Dome(s, x, a.Y - 3, 9, Rgb(120, 200, 220));
      break;
    case 6:  // hangar doors' warning stripes
      for (int x = a.X - 3; x < a.Right() + 3; ++x)
        if ((x / 4) % 2 == 0) s.Set(x, a.Bottom() + 4, Rgb(230, 180, 40));
      break;
    case 8:  // armour: heavy plate edges
      Outline(s, {a.X - 6, a.Y - 6, a.W + 12, a.H + 12}, Rgb(150, 160, 180));
      Outline(s, {a.X - 7, a.Y - 7, a.W + 14, a.H + 14}, Rgb(40, 44, 56));
      break;
    default:  // specials: an antenna
      ThickLine(s, a.Right() + 4, cy, a.Right() + 20, cy - 16, 1.5, Rgb(190, 200, 220));
      Glow(s, a.Right() + 20, cy - 16, 5, Rgb(255, 120, 80), 0.9);
      break;
  }
}

}  // namespace

Surface DrawHullPicture(const HullArt& hullIn) {
  const HullArt hull = hullIn.HasRows ? hullIn : WithDefaultRows(hullIn);
  Surface s(kScreenW, kScreenH);
  const std::uint32_t seed = static_cast<std::uint32_t>(std::hash<std::string>{}(hull.Picture) & 0xFFFF) + 7;
  const Rect all{0, 0, kScreenW, kScreenH};
  GradientDown(s, all, Rgb(6, 10, 24), Rgb(2, 3, 10));
  Nebula(s, kShipArea, Rgb(40, 60, 120), 90, 0.4, seed);
  StarField(s, kShipArea, 5, seed + 1);
  // The right column and the message strip are plain, for text.
  Fill(s, {416, 0, 224, kScreenH}, Rgb(8, 12, 24));
  Fill(s, {0, 330, 416, 44}, Rgb(6, 9, 18));

  std::vector<SlotBlock> blocks;
  for (int k = 1; k <= 10; ++k)
    if (hull.Rows[k].Slots > 0) blocks.push_back({k, RowArea(hull.Rows[k])});
  if (blocks.empty()) blocks.push_back({3, {180, 150, 67, 34}});
  int left = kShipArea.W, right = 0, top = kShipArea.H, bottom = 0;
  for (const SlotBlock& b : blocks) {
    left = std::min(left, b.Area.X);
    right = std::max(right, b.Area.Right());
    top = std::min(top, b.Area.Y);
    bottom = std::max(bottom, b.Area.Bottom());
  }
  // The body grows with the hull size (about 160 by 60 for the smallest,
  // 380 by 200 for the largest) and always reaches past every module.
  const int grow = std::clamp(hull.Size, 1, 5) - 1;
  const int length = std::max(160 + 55 * grow, right - left + 60);
  const int width = std::max(60 + 35 * grow, (bottom - top) / 2);
  // A body longer than the picture is centred on it rather than clamped.
  const int centreX = std::clamp((left + right) / 2 + 10, std::min(length / 2, kShipArea.W / 2),
                                 std::max(kShipArea.W - length / 2, kShipArea.W / 2));
  const Rect spine{centreX - length / 2, (top + bottom) / 2 - width / 2, length, width};
  DrawHull(s, blocks, spine, seed + 2);
  for (const SlotBlock& b : blocks) DrawModule(s, b);
  return s;
}

}  // namespace astrel::art
