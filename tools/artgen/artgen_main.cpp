// astrel-artgen DATA_DIR: draws every bitmap of the game into DATA_DIR,
// reading DATA_DIR/Astrel2.db to learn which pictures the data set names.
#include <exception>
#include <iostream>

#include "art/art_catalog.hpp"
#include "art/artgen.hpp"
#include "draw/text_renderer.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: astrel-artgen DATA_DIR\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    const astrel::art::ArtCatalog catalog = astrel::art::ReadArtCatalog(folder + "/Astrel2.db");
    for (const std::string& note : catalog.Notes) std::cerr << "astrel-artgen: " << note << "\n";
    auto text = astrel::CreateTextRenderer();
    const auto pictures = astrel::art::DrawPictures(catalog, *text);
    astrel::art::WritePictures(folder, pictures);
  } catch (const std::exception& e) {
    std::cerr << "astrel-artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
