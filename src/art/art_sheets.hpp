#pragma once
// The drawers of each sheet and background; artgen.cpp calls them in turn.
#include "art/art_catalog.hpp"
#include "art/art_table.hpp"
#include "art/lettering.hpp"

#include <vector>

namespace astrel::art {

struct ArtContext {
  const ArtCatalog& Catalog;
  const Lettering& Letters;
};

Surface DrawMainBut(const ArtContext& ctx);
Surface DrawIcon16(const ArtContext& ctx);
Surface DrawIcon32(const ArtContext& ctx);
Surface DrawIcon64(const ArtContext& ctx);
Surface DrawComponents(const ArtContext& ctx);
Surface DrawWeaponSheet(const ArtContext& ctx);
Surface DrawShip1Sheet(const ArtContext& ctx);

// Parts of MainBut, each drawn into the sheet at its fixed places.
void DrawFrameParts(Surface& sheet);
void DrawButtonFaces(Surface& sheet, const Lettering& letters);
void DrawWindowParts(Surface& sheet);
void DrawBarsAndBoxes(Surface& sheet);
void DrawSubTypeWords(Surface& sheet, const Lettering& letters);
void DrawResearchParts(Surface& sheet, const Lettering& letters);

// 640 by 374 backgrounds of the screens, and the splash.
Surface DrawStarMapBackground();
Surface DrawFleetBackground();
Surface DrawResearchBackground();
Surface DrawFullBackground();
Surface DrawSplash(const Lettering& letters);
Surface DrawUnknownPlanetSurface();
// One picture per size, in the order of `sizes`.
std::vector<Surface> DrawPlanetSurfaces(const EnvironmentArt& environment, const std::vector<int>& sizes);
Surface DrawHullPicture(const HullArt& hull);

constexpr int kScreenW = 640;
constexpr int kScreenH = 374;

}  // namespace astrel::art
