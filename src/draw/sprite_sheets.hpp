#pragma once
// The pictures loaded once at start-up.
namespace astrel {

struct Game;

// Loads the star map background into g.Screen, then the sheets MainBut,
// Icon16, Icon32, Icon64, Weapon, Ship1 and Components from their
// same-named bitmaps in the data folder. Throws ResourceError naming the
// first file that is missing or broken. The sheets are only drawn from:
// they hold their picture once, with no background behind it.
void LoadSpriteSheets(Game& g);

}  // namespace astrel
