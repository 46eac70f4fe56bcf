#include "rules/journal.hpp"

#include "state/game.hpp"

namespace astrel {

void AddJournalEntry(Game&, int, int, const std::string&, const std::string&, const std::string&) {}
void TidyJournal(Game&) {}

}  // namespace astrel
