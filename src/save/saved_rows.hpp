#pragma once
// The current rows of the data tables in a save. The game keeps the last
// row it read of the races, planets, environments, buildings and components
// and reads the file again only for another ID, so a saved row is used as
// it is: it must be the data set's own row of its ID, untouched.
namespace astrel {
struct Game;
}

namespace astrel::save {

// Throws SaveError naming the row ("BuildingRow: ...") that is not the
// open data set's row of its ID. A row with ID 0 holds no row yet.
void CheckSavedRows(const Game& g);

}  // namespace astrel::save
