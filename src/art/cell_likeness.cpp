#include "art/cell_likeness.hpp"

#include <cstdlib>

#include "art/advanced_buildings.hpp"

namespace astrel::art {
namespace {

constexpr int kCell = 32;
// A pixel differs clearly when one of its channels is this far apart...
constexpr int kChannelStep = 24;
// ...and pictures pass for each other with fewer such pixels than this.
constexpr int kLeastDifferentPixels = kCell * kCell / 12;

bool Differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kChannelStep) return true;
  }
  return false;
}

}  // namespace

bool CellsAlike(const Surface& sheet, int xa, int xb) {
  int different = 0;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      if (Differs(sheet.Get(xa + x, y), sheet.Get(xb + x, y))) ++different;
  return different < kLeastDifferentPixels;
}

void DistinctCells::Drawn(Surface& sheet, int x, int look) {
  for (int earlier : drawn_) {
    if (CellsAlike(sheet, earlier, x)) {
      VariantMark(sheet, x, 0, ++marks_[look]);
      break;
    }
  }
  drawn_.push_back(x);
}

}  // namespace astrel::art
