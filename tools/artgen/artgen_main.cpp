// astrel-artgen DATA_DIR: draws every bitmap of the game into DATA_DIR,
// reading DATA_DIR/Astrel2.db to learn which pictures the data set names.
// astrel-artgen --icons DIR: draws the desktop icons into
// DIR/hicolor/<size>x<size>/apps/astrel.png, the layout of an icon theme.
// astrel-artgen --png SHOT.bmp SHOT.png: a replay's picture of the canvas as
// PNG, for the software centres' screenshot.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "art/app_icon.hpp"
#include "art/art_catalog.hpp"
#include "art/artgen.hpp"
#include "draw/bmp.hpp"
#include "draw/text_renderer.hpp"
#include "state/surface.hpp"
#include "png_file.hpp"

namespace {

void DrawIcons(const std::filesystem::path& folder) {
  for (int size : astrel::art::kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path apps = folder / "hicolor" / (side + "x" + side) / "apps";
    std::filesystem::create_directories(apps);
    astrel::art::WritePng((apps / "astrel.png").string(), astrel::art::DrawAppIcon(size));
  }
}

void DrawGamePictures(const std::string& folder) {
  const astrel::art::ArtCatalog catalog = astrel::art::ReadArtCatalog(folder + "/Astrel2.db");
  for (const std::string& note : catalog.Notes) std::cerr << "astrel-artgen: " << note << "\n";
  auto text = astrel::CreateTextRenderer();
  const auto pictures = astrel::art::DrawPictures(catalog, *text);
  astrel::art::WritePictures(folder, pictures);
}

void ConvertToPng(const std::string& bmp, const std::string& png) {
  astrel::Surface shot;
  std::string why;
  if (!astrel::ReadBmp(bmp, shot, &why)) throw std::runtime_error(bmp + ": " + why);
  for (std::uint32_t& pixel : shot.Pixels) pixel |= 0xFF000000u;
  astrel::art::WritePng(png, shot.Width, shot.Height, shot.Pixels);
}

}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc == 3 && std::string(argv[1]) == "--icons";
  const bool png = argc == 4 && std::string(argv[1]) == "--png";
  if (argc != 2 && !icons && !png) {
    std::cerr << "usage: astrel-artgen DATA_DIR\n       astrel-artgen --icons DIR\n"
                 "       astrel-artgen --png SHOT.bmp SHOT.png\n";
    return 2;
  }
  try {
    if (icons) DrawIcons(argv[2]);
    else if (png) ConvertToPng(argv[2], argv[3]);
    else DrawGamePictures(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "astrel-artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
