#pragma once
// The events tab: the journal entries addressed to the player, each with
// its year, its heading and its text. Entries stand in journal order,
// newest first after every end of turn; three fit the view whole, and the
// arrows on the scroll bar move through the others an entry at a time.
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

// The player's entries in the journal, and whether the arrows can move.
int PlayerEventCount(const Game& g);
// How many entries the back buffer holds whole.
int EventsShown(const Game& g);
bool EventsUpArrowShown(const Game& g);
bool EventsDownArrowShown(const Game& g);

}  // namespace astrel
