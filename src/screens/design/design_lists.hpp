#pragma once
// The lists of the lower right panel: the player's designs (tab 0) and the
// enemy designs seen (tab 2). Drawing them finds the row under the pointer
// (HotDesign, HotDesignRace) and whether the list runs on (DesignListMore).
namespace astrel {

struct Game;

void DrawDesignList(Game& g);
void DrawEnemyDesignList(Game& g);

}  // namespace astrel
