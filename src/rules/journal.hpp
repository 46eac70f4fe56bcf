#pragma once
// The journal of events: what happened to each race in the last four turns.
#include <string>

namespace astrel {

struct Game;

// Event kinds written to the journal.
inline constexpr int kJournalBuilt = 0;
inline constexpr int kJournalUpgraded = 1;
inline constexpr int kJournalCleared = 2;
inline constexpr int kJournalRepaired = 3;
inline constexpr int kJournalShipLaunched = 4;
inline constexpr int kJournalTechLevel = 6;
inline constexpr int kJournalProject = 7;
inline constexpr int kJournalSurvey = 8;

// Records an event in the first free entry; with the journal full it is lost.
void AddJournalEntry(Game& g, int race, int kind, const std::string& text1 = "",
                     const std::string& text2 = "", const std::string& text3 = "");

// Frees entries older than three turns and orders the rest newest first.
void TidyJournal(Game& g);

}  // namespace astrel
