#pragma once
// The lists of the lower right panel: the player's designs (tab 0) and the
// enemy designs seen (tab 2).
namespace astrel {

struct Game;

// Before the drawing: the row under the pointer (HotDesign, HotDesignRace)
// and whether the list runs on (DesignListMore).
void NoteDesignListPointer(Game& g);
void NoteEnemyListPointer(Game& g);

void DrawDesignList(Game& g);
void DrawEnemyDesignList(Game& g);

}  // namespace astrel
