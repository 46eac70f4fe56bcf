#include "rules/journal.hpp"

#include <utility>

#include "state/game.hpp"

namespace astrel {

void AddJournalEntry(Game& g, int race, int kind, const std::string& text1, const std::string& text2,
                     const std::string& text3) {
  for (JournalEntry& entry : g.JournalEntries) {
    if (entry.Turn != 0) continue;
    entry.Turn = g.Turn;
    entry.Race = static_cast<Integer>(race);
    entry.Kind = static_cast<Integer>(kind);
    entry.Text = {};
    entry.Text[1] = text1;
    entry.Text[2] = text2;
    entry.Text[3] = text3;
    return;
  }
  // A full journal drops the event: every race shares the same pages.
}

void TidyJournal(Game& g) {
  auto& entries = g.JournalEntries;
  const int oldestKept = g.Turn - 3;
  for (JournalEntry& entry : entries) {
    if (entry.Turn < oldestKept) entry.Turn = 0;
  }
  // Newest turn first; events of one turn keep the order they happened in.
  const int last = kMaxJournal;
  for (int pass = 1; pass <= last; ++pass) {
    bool exchanged = false;
    for (int j = 0; j <= last - pass; ++j) {
      if (entries[j].Turn < entries[j + 1].Turn) {
        std::swap(entries[j], entries[j + 1]);
        exchanged = true;
      }
    }
    if (!exchanged) break;
  }
}

}  // namespace astrel
