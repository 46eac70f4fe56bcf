#include "screens/reports/events_report.hpp"

#include "draw/blit.hpp"
#include "screens/reports/event_texts.hpp"
#include "screens/reports/report_pictures.hpp"
#include "screens/reports/reports_layout.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

using namespace reports;

std::vector<ShownEvent> ShownEvents(const Game& g) {
  std::vector<ShownEvent> shown;
  int y = kListTop;
  for (int i = 0; i <= kMaxJournal; ++i) {
    const JournalEntry& entry = g.JournalEntries[i];
    if (entry.Turn == 0 || entry.Race != kPlayerRace || y >= kListEnd) continue;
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
}

}  // namespace astrel
