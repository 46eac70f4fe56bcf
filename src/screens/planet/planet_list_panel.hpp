#pragma once
// The left panel of the list modes: the buildings to build or upgrade to,
// or the production queue, with the described building, the buttons and
// the sub-type box.
namespace astrel {

struct Game;

void DrawListPanel(Game& g);

// The rows of the list, as many as it holds whatever its count says.
int ChoiceRowCount(const Game& g);

// The list row whose picture is under the pointer, 0 for none.
int ListRowUnderPointer(const Game& g);

// The title of the list panel for the mode and the selected cell.
const char* ListTitle(const Game& g);

}  // namespace astrel
