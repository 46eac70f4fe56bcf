#pragma once
// The projects each field can reach next, one list per field in the
// colour of how far off they are; notes the project under the pointer.
namespace astrel {

struct Game;

void DrawProjectLists(Game& g);

}  // namespace astrel
