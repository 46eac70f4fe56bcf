#include "draw/sprite_sheets.hpp"

#include <utility>

#include "draw/background.hpp"
#include "draw/bmp.hpp"
#include "draw/resource_error.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// A sheet is only ever drawn from, and read once: it is decoded straight
// into its surface, with no background to clear back to and no decoded
// copy kept for a screen to enter again.
void LoadSheet(Game& g, Surface& sheet, const std::string& name) {
  const std::string path = BackgroundPath(g, name);
  Surface picture;
  std::string why;
  if (!ReadBmp(path, picture, &why)) throw ResourceError(PictureError(g, path, why));
  sheet.Width = picture.Width;
  sheet.Height = picture.Height;
  sheet.Pixels = std::move(picture.Pixels);
  sheet.Background.clear();
  sheet.Background.shrink_to_fit();
}

}  // namespace

void LoadSpriteSheets(Game& g) {
  LoadBackground(g, g.Screen, "Astrel.bmp");
  LoadSheet(g, g.MainBut, "MainBut.bmp");
  LoadSheet(g, g.Icon16, "Icon16.bmp");
  LoadSheet(g, g.Icon32, "Icon32.bmp");
  LoadSheet(g, g.Icon64, "Icon64.bmp");
  LoadSheet(g, g.Weapon, "Weapon.bmp");
  LoadSheet(g, g.Ship1, "Ship1.bmp");
  LoadSheet(g, g.Components, "Components.bmp");
}

}  // namespace astrel
