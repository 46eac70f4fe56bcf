#pragma once
// The building described in the left panel: its picture, its description
// or (right button held) its effects, and the lines of its state.
namespace astrel {

struct Game;

// The overview's building: the one under the pointer, else the workable one
// on the selected cell. Starts at the current line.
void DrawOverviewDetail(Game& g);

// The state lines of building slot b from the current line on: under
// construction, work pending, no power, high pollution.
void DrawStatusLines(Game& g, int b);

// A building picture of Icon32 (column `graphic`) at (x, y).
void DrawBuildingPicture(Game& g, int x, int y, int graphic);
// A 16 by 16 status marker of Icon16 at (x, y), mask first.
void DrawMarker(Game& g, int x, int y, int column);

}  // namespace astrel
