#pragma once
// The planet screen's list of building types for the selected cell, which
// the building sub-type window filters: ChoiceList holds its count, then the
// types the rules offer for the cell.
namespace astrel {

struct Game;

void BuildChoiceList(Game& g);

}  // namespace astrel
