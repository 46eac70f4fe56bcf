/*
 * Builds the year, heading and sentence of a journal entry from its kind and its text parameters,
 * which are counted from 1. The functions only read the entry and draw nothing. A new journal kind
 * needs a case in both EventHeading and EventText, or it shows up as empty text.
 */
#include "screens/reports/event_texts.hpp"

#include <charconv>
#include <string_view>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "rules/journal.hpp"
#include "screens/name_tables.hpp"
#include "state/records.hpp"

namespace astrel {

namespace {

// The research field a tech-level entry names: its first parameter holds
// the field's number as the game writes numbers, with a blank before it.
std::string FieldName(std::string_view number) {
  // from_chars doesn't skip blanks, so the leading one has to go or the number would not be read.
  const std::string text = LTrim(number);
  // A text that holds no number leaves this at 0, which the range test below turns into an empty
  // name.
  int field = 0;
  std::from_chars(text.data(), text.data() + text.size(), field);
  if (field < 1 || field > kResearchFields) return "";
  // The full stop is added here because the tech-level sentence ends with this name and adds none
  // itself.
  return ResearchFieldName(field) + ".";
}

}  // namespace

std::string EventYear(const JournalEntry& entry) { return Str(WrapInteger(entry.Turn + 2100)); }

std::string EventHeading(int kind) {
  switch (kind) {
    case kJournalBuilt:
    case kJournalUpgraded:
    case kJournalCleared:
    case kJournalRepaired: return "Planet Construction";
    case kJournalShipLaunched: return "ShipYard Construction";
    case kJournalTechLevel:
    case kJournalProject: return "Research";
    case kJournalSurvey: return "Survey";
    default: return "";
  }
}

std::string EventText(const JournalEntry& entry) {
  const auto& t = entry.Text;
  switch (entry.Kind) {
    case kJournalBuilt: return t[1] + " has finished building a " + t[2] + ".";
    case kJournalUpgraded: return t[1] + " has finished upgrading a " + t[2] + " into a " + t[3] + ".";
    case kJournalCleared: return t[1] + " has finished clearing some rubble.";
    case kJournalRepaired: return t[1] + " has finished repairing a " + t[2] + ".";
    case kJournalShipLaunched: return t[1] + " shipyard has completed a " + t[2] + ".";
    case kJournalTechLevel:
      // The parameters are used in reverse order: the level is the second, the field the first.
      return "Your scientists have achieve tech level " + t[2] + " in " + FieldName(t[1]);
    case kJournalProject: return "Your scientists have completed designs for " + t[1] + ".";
    case kJournalSurvey: return "You have completed surveying " + t[1] + ".";
    default: return "";
  }
}

}  // namespace astrel
