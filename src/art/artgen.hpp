#pragma once
// Draws every bitmap the game loads, and the contact sheet for review.
#include <string>
#include <vector>

#include "art/art_catalog.hpp"
#include "state/surface.hpp"

namespace astrel {
class TextRenderer;
}

namespace astrel::art {

struct Picture {
  std::string File;  // name inside Data/
  Surface Image;
};

// Every picture for this catalogue, in a fixed order: the seven sprite
// sheets, the backgrounds, the planet surfaces, the hull pictures, the
// splash and last the contact sheet.
std::vector<Picture> DrawPictures(const ArtCatalog& catalog, TextRenderer& text);

// The planet screen's background for a surveyed planet.
std::string PlanetSurfaceFile(int environment, int size);

// Writes each picture into the folder as a 24-bit BMP.
void WritePictures(const std::string& folder, const std::vector<Picture>& pictures);

}  // namespace astrel::art
