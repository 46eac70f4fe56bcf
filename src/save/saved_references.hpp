#pragma once
// The rows of the data set the rules look up by a saved record's field,
// checked once every value has been read: a planet's environment, the row
// of a race that holds a planet, the building of a slot in use or named by
// a planet's grid. A record left blank (a free slot where the game held
// one) fails here, and so does any other record naming no row.
namespace astrel {
struct Game;
}

namespace astrel::save {

// Throws SaveError naming the field ("Planets/3/Environment/0: ...").
void CheckSavedReferences(const Game& g);

}  // namespace astrel::save
