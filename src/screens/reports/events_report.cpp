/*
 * Draws the player's journal entries from the scroll position down, with arrows when there are
 * more than fit. ShownEvents picks the entries and their places, LayOutEvent turns each into
 * texts, and DrawEventsReport puts both on the buffer. EventScroll counts the player's own
 * entries, not journal indices, so the counting functions and ShownEvents must use the same test,
 * PlayersEntry.
 */
#include "screens/reports/events_report.hpp"

#include "draw/blit.hpp"
#include "screens/reports/event_texts.hpp"
#include "screens/reports/report_pictures.hpp"
#include "screens/reports/reports_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/race_index.hpp"

namespace astrel {

using namespace reports;

namespace {

// An entry with Turn 0 is left out whatever its Race says.
bool PlayersEntry(const JournalEntry& entry) { return entry.Turn != 0 && entry.Race == kPlayerRace; }

void DrawArrow(Game& g, const Rect& arrow, int cell, bool pressed) {
  Blit(g.Screen, arrow.X, arrow.Y, arrow.W, arrow.H, g.Icon16, cell, pressed ? 16 : 0, BlitMode::Copy);
}

}  // namespace

// Counts the tops whose whole entry fits. On a buffer 373 high the tops 102, 171 and 240 fit,
// while 309 + 67 = 376 does not, which gives 3.
int EventsShown(const Game& g) {
  int shown = 0;
  for (int top = kListTop; top < kListEnd && top + kEventHeight <= g.Screen.Height; top += kRowHeight) ++shown;
  return shown;
}

int PlayerEventCount(const Game& g) {
  int count = 0;
  for (const JournalEntry& entry : g.JournalEntries)
    if (PlayersEntry(entry)) ++count;
  return count;
}

bool EventsUpArrowShown(const Game& g) { return g.ReportsScreen.EventScroll > 0; }

// With 5 entries and room for 3 the arrow shows at scroll 1 (4 > 3) and is gone at scroll 2 (3 > 3
// fails), when the last entry is in view.
bool EventsDownArrowShown(const Game& g) { return PlayerEventCount(g) - g.ReportsScreen.EventScroll > EventsShown(g); }

std::vector<ShownEvent> ShownEvents(const Game& g) {
  std::vector<ShownEvent> shown;
  const int room = EventsShown(g);
  int skipped = 0;
  int y = kListTop;
  for (int i = 0; i <= kMaxJournal && static_cast<int>(shown.size()) < room; ++i) {
    if (!PlayersEntry(g.JournalEntries[i])) continue;
    // Entries of others are dropped before this count, so a scroll of 2 passes over exactly the
    // player's first two.
    if (skipped++ < g.ReportsScreen.EventScroll) continue;
    shown.push_back({i, y});
    y += kRowHeight;
  }
  return shown;
}

std::vector<PlacedText> LayOutEvent(const JournalEntry& entry, int textTop, int lineHeight) {
  const int second = textTop + lineHeight;
  const int third = second + lineHeight;
  return {
      {kEventLabelX, textTop, kLabelColour, "Year :", false},
      {kEventLabelX, second, kLabelColour, "Event:", false},
      {kEventValueX, textTop, kValueColour, EventYear(entry), false},
      {kEventValueX, second, kValueColour, EventHeading(entry.Kind), false},
      {kEventValueX, third, kValueColour, EventText(entry), false},
  };
}

void DrawEventsReport(Game& g) {
  const int h = ReportLineHeight(g);
  for (const ShownEvent& shown : ShownEvents(g)) {
    DrawReportSeparator(g, shown.Top);
    const int top = shown.Top + kTextGap;
    Blit(g.Screen, kPictureX, top, kPictureSize, kPictureSize, g.Icon64, kEventPictureSourceX, 0, BlitMode::Copy);
    PrintPlacedTexts(g, LayOutEvent(g.JournalEntries[shown.Entry], top, h));
  }
  const bool up = EventsUpArrowShown(g), down = EventsDownArrowShown(g);
  // The bar goes first because the arrows are drawn over its ends.
  if (up || down) DrawReportScrollBar(g);
  if (up) DrawArrow(g, kEventsUpArrow, kUpArrowCell, g.PressedArea == kHotEventsUp);
  if (down) DrawArrow(g, kEventsDownArrow, kDownArrowCell, g.PressedArea == kHotEventsDown);
}

}  // namespace astrel
