// The percentages and the turn's progress are printed in white straight
// over the filled bar: every pixel they can land on must stay dark enough.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "art_fixture.hpp"

namespace astrel {
namespace {

using testing::ShippedArt;

double Luminance(std::uint32_t rgb) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

double ContrastWithWhite(std::uint32_t rgb) { return 1.05 / (Luminance(rgb) + 0.05); }

TEST(ProgressBarArt, WhiteTextReadsOnEveryRowOfTheFilledBarItCanCover) {
  const Surface& sheet = ShippedArt().SheetOf(art::Sheet::MainBut);
  // Full bar at (24, 210), 102 by 15: the labels print from its second row
  // down; its top row is the thin work bar and stays bright.
  double worst = 100;
  for (int y = 211; y < 225; ++y)
    for (int x = 24; x < 126; ++x) worst = std::min(worst, ContrastWithWhite(sheet.Get(x, y)));
  EXPECT_GE(worst, 4.0);
}

}  // namespace
}  // namespace astrel
