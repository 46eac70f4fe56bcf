// Building and component pictures stand side by side in the lists and on
// the grid, so no two of them may look the same.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "art/advanced_buildings.hpp"
#include "art/art_fixture.hpp"
#include "art/cell_likeness.hpp"

namespace astrel {
namespace {

using testing::ShippedArt;

// Pairs of cells that pass for each other, as "name (column) ~ name (column)".
std::vector<std::string> Alike(const Surface& sheet, const std::vector<art::NamedCell>& cells) {
  std::vector<const art::NamedCell*> shown;
  std::map<int, bool> column;
  for (const art::NamedCell& c : cells) {
    if (column[c.Column]) continue;  // one picture shown for several rows
    column[c.Column] = true;
    shown.push_back(&c);
  }
  std::vector<std::string> alike;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (art::CellsAlike(sheet, 32 * shown[i]->Column, 32 * shown[j]->Column)) {
        alike.push_back(shown[i]->Name + " (" + std::to_string(shown[i]->Column) + ") ~ " +
                        shown[j]->Name + " (" + std::to_string(shown[j]->Column) + ")");
      }
  return alike;
}

TEST(DistinctPictures, LikenessSeesAMarkedCopyAsDifferent) {
  Surface sheet(96, 32);
  for (int x = 0; x < 96; ++x)
    for (int y = 0; y < 32; ++y) sheet.Set(x, y, x % 32 < 16 ? 0x204060u : 0x806040u);
  EXPECT_TRUE(art::CellsAlike(sheet, 0, 32));
  art::VariantMark(sheet, 64, 0, 1);
  EXPECT_FALSE(art::CellsAlike(sheet, 0, 64));
}

TEST(DistinctPictures, EveryBuildingTypeHasAPictureOfItsOwn) {
  const auto& art = ShippedArt();
  ASSERT_FALSE(art.Catalog.Buildings.empty());
  EXPECT_EQ(Alike(art.SheetOf(art::Sheet::Icon32), art.Catalog.Buildings), std::vector<std::string>{});
}

TEST(DistinctPictures, EveryComponentHasAPictureOfItsOwn) {
  const auto& art = ShippedArt();
  ASSERT_FALSE(art.Catalog.Components.empty());
  EXPECT_EQ(Alike(art.SheetOf(art::Sheet::Components), art.Catalog.Components),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace astrel
