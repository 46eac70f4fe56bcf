#pragma once
// The check made once the data set is open and before the first frame: every
// picture the game can show with this data set is in the Data folder and
// readable, so a broken set is refused at the start rather than in play.
namespace astrel {

struct Game;

// Throws ResourceError naming the first picture that is missing or broken,
// what is wrong with it and what in the data set names it. Reads only the
// pictures' headers.
void CheckNamedPictures(Game& g);

}  // namespace astrel
