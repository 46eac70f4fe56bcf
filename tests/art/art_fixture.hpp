#pragma once
// The pictures of the shipped data set, drawn once for all the art tests
// (drawing them takes a few seconds), and the data folder the build wrote.
#include <string>
#include <vector>

#include "art/art_catalog.hpp"
#include "art/art_table.hpp"
#include "art/artgen.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::testing {

inline const std::string kArtDataDir = ASTREL_BINARY_DIR "/Data";

struct DrawnArt {
  art::ArtCatalog Catalog;
  std::vector<art::Picture> Pictures;

  const Surface* Find(const std::string& file) const {
    for (const art::Picture& p : Pictures)
      if (p.File == file) return &p.Image;
    return nullptr;
  }
  const Surface& SheetOf(art::Sheet sheet) const { return *Find(art::SheetFile(sheet)); }
};

inline const DrawnArt& ShippedArt() {
  static const DrawnArt art = [] {
    DrawnArt a;
    a.Catalog = art::ReadArtCatalog(kArtDataDir + "/Astrel2.db");
    auto text = CreateTextRenderer();
    a.Pictures = art::DrawPictures(a.Catalog, *text);
    return a;
  }();
  return art;
}

}  // namespace astrel::testing
