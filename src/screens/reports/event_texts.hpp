#pragma once
// What the events report says about a journal entry: its year, its heading
// and its text, built from the entry's parameters.
#include <string>

namespace astrel {

struct JournalEntry;

// " 2105" for an entry written in the end of turn that made it turn 5.
std::string EventYear(const JournalEntry& entry);
// The heading of an event kind; "" for a kind that is never written.
std::string EventHeading(int kind);
// The entry's text; "" for a kind that is never written.
std::string EventText(const JournalEntry& entry);

}  // namespace astrel
