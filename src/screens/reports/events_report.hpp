#pragma once
// The events tab: the newest journal entries addressed to the player, each
// with its year, its heading and its text. Entries stand in journal order,
// newest first after every end of turn; only those that start above the
// list's end are drawn, so at most five, the fourth cut off by the bottom of
// the view and the fifth outside it.
#include <vector>

#include "screens/reports/placed_text.hpp"

namespace astrel {

struct Game;
struct JournalEntry;

struct ShownEvent {
  int Entry = 0;  // index into JournalEntries
  int Top = 0;    // y of its separator line
};

// The player's entries the tab draws, in order, with their places.
std::vector<ShownEvent> ShownEvents(const Game& g);
// The texts of an entry whose text starts at textTop, lines lineHeight apart.
std::vector<PlacedText> LayOutEvent(const JournalEntry& entry, int textTop, int lineHeight);

void DrawEventsReport(Game& g);

}  // namespace astrel
