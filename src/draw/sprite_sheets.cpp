/*
 * Fills the surfaces one after another, so a load that throws leaves the earlier ones filled and
 * the later ones not yet loaded.
 */
#include "draw/sprite_sheets.hpp"

#include "draw/background.hpp"
#include "state/game.hpp"

namespace astrel {

void LoadSpriteSheets(Game& g) {
  LoadBackground(g, g.Screen, "Astrel.bmp");
  LoadBackground(g, g.MainBut, "MainBut.bmp");
  LoadBackground(g, g.Icon16, "Icon16.bmp");
  LoadBackground(g, g.Icon32, "Icon32.bmp");
  LoadBackground(g, g.Icon64, "Icon64.bmp");
  LoadBackground(g, g.Weapon, "Weapon.bmp");
  LoadBackground(g, g.Ship1, "Ship1.bmp");
  LoadBackground(g, g.Components, "Components.bmp");
}

}  // namespace astrel
