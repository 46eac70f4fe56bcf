#include "art/artgen.hpp"

#include <set>

#include "art/art_sheets.hpp"
#include "art/contact_sheet.hpp"
#include "draw/bmp.hpp"
#include "draw/text_renderer.hpp"

namespace astrel::art {

std::string PlanetSurfaceFile(int environment, int size) {
  return "planet" + std::to_string(environment) + std::to_string(size) + ".bmp";
}

std::vector<Picture> DrawPictures(const ArtCatalog& catalog, TextRenderer& text) {
  const Lettering letters(text);
  const ArtContext ctx{catalog, letters};
  std::vector<Picture> out;
  out.push_back({"MainBut.bmp", DrawMainBut(ctx)});
  out.push_back({"Icon16.bmp", DrawIcon16(ctx)});
  out.push_back({"Icon32.bmp", DrawIcon32(ctx)});
  out.push_back({"Icon64.bmp", DrawIcon64(ctx)});
  out.push_back({"Components.bmp", DrawComponents(ctx)});
  out.push_back({"Weapon.bmp", DrawWeaponSheet(ctx)});
  out.push_back({"Ship1.bmp", DrawShip1Sheet(ctx)});
  out.push_back({"Astrel.bmp", DrawStarMapBackground()});
  out.push_back({"Fleet.bmp", DrawFleetBackground()});
  out.push_back({"TestTube.bmp", DrawResearchBackground()});
  out.push_back({"background full.bmp", DrawFullBackground()});
  out.push_back({"planet00.bmp", DrawUnknownPlanetSurface()});
  std::set<std::string> names;
  for (const EnvironmentArt& e : catalog.Environments) {
    std::vector<int> sizes;
    for (int size : catalog.PlanetSizes) {
      const std::string file = PlanetSurfaceFile(e.Id, size);
      if (file != "planet00.bmp" && names.insert(file).second) sizes.push_back(size);
    }
    std::vector<Surface> surfaces = DrawPlanetSurfaces(e, sizes);
    for (std::size_t i = 0; i < sizes.size(); ++i)
      out.push_back({PlanetSurfaceFile(e.Id, sizes[i]), std::move(surfaces[i])});
  }
  for (const HullArt& h : catalog.Hulls) {
    const std::string file = h.Picture + ".bmp";
    if (names.insert(file).second) out.push_back({file, DrawHullPicture(h)});
  }
  out.push_back({"Splash.bmp", DrawSplash(letters)});
  std::vector<const Surface*> sheets;
  for (int i = 0; i < kSheetCount; ++i) sheets.push_back(&out[i].Image);
  Surface contact = DrawContactSheet(sheets, ArtTable(catalog), letters);
  out.push_back({"contact-sheet.bmp", std::move(contact)});
  return out;
}

void WritePictures(const std::string& folder, const std::vector<Picture>& pictures) {
  for (const Picture& p : pictures) WriteBmp(folder + "/" + p.File, p.Image);
}

}  // namespace astrel::art
