// The events tab: whose entries it shows, in which order, how many, and the
// words of every kind of event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports_fixture.hpp"
#include "rules/journal.hpp"
#include "screens/reports/event_texts.hpp"
#include "screens/reports/events_report.hpp"
#include "shell/game_loop.hpp"

namespace astrel {
namespace {

using namespace testing_reports;

// Writes straight into slot i of the journal table, so a test decides table order, turn and race
// itself. Turn 0 marks a free slot, so a visible entry needs another turn. The texts are emptied
// first so nothing of an earlier entry stays, and they are filled from index 1, where the event
// texts read them.
void PutEntry(Game& g, int i, int turn, int race, int kind = kJournalSurvey, const std::string& text1 = "Aldara",
              const std::string& text2 = "", const std::string& text3 = "") {
  JournalEntry& e = g.JournalEntries[i];
  e.Turn = static_cast<Integer>(turn);
  e.Race = static_cast<Integer>(race);
  e.Kind = static_cast<Integer>(kind);
  e.Text = {};
  e.Text[1] = text1;
  e.Text[2] = text2;
  e.Text[3] = text3;
}

// Keeps the table indices and drops the pixel positions, so a test can compare choice and order
// alone. ShownEvents works from the game state and needs no frame drawn first.
std::vector<int> ShownEntries(const Game& g) {
  std::vector<int> entries;
  for (const ShownEvent& s : ShownEvents(g)) entries.push_back(s.Entry);
  return entries;
}

void ShowEvents(Game& g) {
  ClickTab(g, 0);
  Draw(g);
}

// Row 101 lies just above the first entry's line at 102, so a single drawn entry would break the
// check. The second round fills slots with a valid turn, leaving race as the only reason to skip
// them.
TEST(EventsReport, WithNoEntryOfThePlayerTheTabShowsOnlyTheTabs) {
  auto g = ReportsGame();
  ShowEvents(*g);
  EXPECT_TRUE(OnlyBackgroundFrom(*g, 101));
  for (int race = 2; race <= 4; ++race) PutEntry(*g, race, 5, race);
  ShowEvents(*g);
  EXPECT_TRUE(ShownEvents(*g).empty());
  EXPECT_TRUE(OnlyBackgroundFrom(*g, 101)) << "other races' entries are never shown";
}

// Slots 0 and 1 hold the newest turn but belong to others. Slot 5 has the player's race and is
// skipped for its turn 0, and slot 100 shows that the search goes on past a long run of free
// slots.
TEST(EventsReport, OnlyThePlayersEntriesAreShownInTableOrderEvenWhenOthersAreNewer) {
  auto g = ReportsGame();
  PutEntry(*g, 0, 6, 2);
  PutEntry(*g, 1, 6, 3);
  PutEntry(*g, 2, 5, 1);
  PutEntry(*g, 3, 5, 4);
  PutEntry(*g, 4, 4, 1);
  PutEntry(*g, 5, 0, 1);  // free
  PutEntry(*g, 100, 2, 1);
  EXPECT_EQ(ShownEntries(*g), (std::vector<int>{2, 4, 100}));
}

TEST(EventsReport, SixEntriesShowTheFirstFiveOneEvery69Pixels) {
  auto g = ReportsGame();
  // The ordinary buffer has room for three entries only, so the limit of five needs a taller one.
  TallBuffer(*g);
  for (int i = 0; i < 6; ++i) PutEntry(*g, 10 + i, 5, 1);
  const std::vector<ShownEvent> shown = ShownEvents(*g);
  ASSERT_EQ(shown.size(), 5u);
  const int tops[] = {102, 171, 240, 309, 378};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(shown[static_cast<std::size_t>(k)].Entry, 10 + k);
    EXPECT_EQ(shown[static_cast<std::size_t>(k)].Top, tops[k]);
  }
  ShowEvents(*g);
  for (int y : tops) EXPECT_TRUE(SeparatorAt(*g, y)) << y;
  // A sixth entry would have its line at 378 + 69 = 447.
  EXPECT_FALSE(SeparatorAt(*g, 447));
  // The picture stands three pixels below each line.
  for (int y : tops) EXPECT_EQ(g->Screen.Get(2 + 32, y + 3 + 32), g->Icon64.Get(64 + 32, 32)) << y;
}

TEST(EventsReport, AnEntryShowsItsYearHeadingAndTextOneLineUnderAnother) {
  JournalEntry e;
  e.Turn = 5;
  e.Race = 1;
  e.Kind = kJournalBuilt;
  e.Text[1] = "New Terra";
  e.Text[2] = "Research Lab";
  // 105 is the first entry's top, 102, plus the three pixels down to its picture; 13 is the line
  // height, which gives the rows 105, 118 and 131.
  const std::vector<PlacedText> texts = LayOutEvent(e, 105, 13);
  struct Expected {
    int x, y, colour;
    std::string text;
  };
  const Expected expected[] = {
      {68, 105, 7, "Year :"},
      {68, 118, 7, "Event:"},
      {105, 105, 15, " 2105"},
      {105, 118, 15, "Planet Construction"},
      {105, 131, 15, "New Terra has finished building a Research Lab."},
  };
  // Has to stop the test on a mismatch, because the loop indexes expected by the size of texts.
  ASSERT_EQ(texts.size(), std::size(expected));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].X, expected[i].x) << i;
    EXPECT_EQ(texts[i].Y, expected[i].y) << i;
    EXPECT_EQ(texts[i].Colour, expected[i].colour) << i;
    EXPECT_EQ(texts[i].Text, expected[i].text) << i;
    EXPECT_FALSE(texts[i].RightAligned) << i;
  }
}

// Kind 6 carries the field and the level as number texts with their leading blank: " 4" becomes
// Construction, while an unlisted field such as " 9" ends the sentence after "in ". Kinds without
// a text, here 5 and -3, give an empty heading and an empty text.
TEST(EventsReport, EveryKindHasItsHeadingAndItsText) {
  struct Case {
    int kind;
    std::string t1, t2, t3;
    std::string heading, text;
  };
  const Case cases[] = {
      {0, "Bellis", "Farm", "", "Planet Construction", "Bellis has finished building a Farm."},
      {1, "Bellis", "Farm", "Big Farm", "Planet Construction", "Bellis has finished upgrading a Farm into a Big Farm."},
      {2, "Bellis", "", "", "Planet Construction", "Bellis has finished clearing some rubble."},
      {3, "Bellis", "Farm", "", "Planet Construction", "Bellis has finished repairing a Farm."},
      {4, "Bellis", "Scout", "", "ShipYard Construction", "Bellis shipyard has completed a Scout."},
      {6, " 4", " 2", "", "Research", "Your scientists have achieve tech level  2 in Construction."},
      {6, " 1", " 3", "", "Research", "Your scientists have achieve tech level  3 in Physics."},
      {6, " 5", " 9", "", "Research", "Your scientists have achieve tech level  9 in Sociology."},
      {6, " 9", " 1", "", "Research", "Your scientists have achieve tech level  1 in "},
      {7, "Laser", "", "", "Research", "Your scientists have completed designs for Laser."},
      {8, "Aldara", "", "", "Survey", "You have completed surveying Aldara."},
      {5, "Aldara", "", "", "", ""},
      {-3, "Aldara", "", "", "", ""},
  };
  for (const Case& c : cases) {
    JournalEntry e;
    e.Kind = static_cast<Integer>(c.kind);
    e.Text[1] = c.t1;
    e.Text[2] = c.t2;
    e.Text[3] = c.t3;
    EXPECT_EQ(EventHeading(c.kind), c.heading) << c.kind;
    EXPECT_EQ(EventText(e), c.text) << c.kind << c.t1;
  }
}

TEST(EventsReport, TheYearIsWrittenWithItsLeadingBlank) {
  JournalEntry e;
  for (int turn : {1, 5, 900}) {
    e.Turn = static_cast<Integer>(turn);
    EXPECT_EQ(EventYear(e), " " + std::to_string(2100 + turn));
  }
}

// An entry takes its turn from g.Turn, which is therefore set before each call. ShownEvents keeps
// table order, so the newer entry must already stand first in the table when the tab is read. The
// third entry belongs to race 2 and is not counted.
TEST(EventsReport, AfterEndsOfTurnTheNewestEventsComeFirst) {
  auto g = testing::StartShippedGame();
  g->Turn = 4;
  AddJournalEntry(*g, 1, kJournalSurvey, "Aldara");
  g->Turn = 5;
  AddJournalEntry(*g, 1, kJournalBuilt, "New Terra", "Farm");
  AddJournalEntry(*g, 2, kJournalSurvey, "New Terra");
  TidyJournal(*g);
  ShowReportsScreen(*g);
  const std::vector<ShownEvent> shown = ShownEvents(*g);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(g->JournalEntries[shown[0].Entry].Turn, 5);
  EXPECT_EQ(g->JournalEntries[shown[1].Entry].Turn, 4);
}

TEST(EventsReport, ThreeEntriesFitTheViewWholeAndNoneIsCut) {
  auto g = ReportsGame();
  for (int i = 0; i < 6; ++i) PutEntry(*g, i, 5, 1);
  ShowEvents(*g);
  ASSERT_EQ(ShownEvents(*g).size(), 3u);
  // The third entry starts at 240 and its picture ends at 240 + 3 + 64 = 307; a fourth would end
  // at 376.
  for (const ShownEvent& s : ShownEvents(*g)) EXPECT_LE(s.Top + 3 + 64, g->Screen.Height);
  EXPECT_TRUE(EventsDownArrowShown(*g));
  EXPECT_FALSE(EventsUpArrowShown(*g));
}

TEST(EventsReport, ThirtyEntriesAreEachReachedAndReadByTheArrowsAndTheWheel) {
  auto g = ReportsGame();
  constexpr int kCount = 30;
  // Other races' entries between the player's are skipped.
  for (int k = 0; k < kCount; ++k) {
    // Turns run from 40 down to 11, so the table is already newest first and no slot counts as
    // free.
    PutEntry(*g, 2 * k, 40 - k, 1, kJournalSurvey, "Planet " + std::to_string(k));
    PutEntry(*g, 2 * k + 1, 40 - k, 2, kJournalSurvey, "Hidden");
  }
  ShowEvents(*g);
  std::vector<bool> read(kCount, false);
  const auto readShown = [&] {
    for (const ShownEvent& s : ShownEvents(*g)) {
      for (const PlacedText& t : LayOutEvent(g->JournalEntries[s.Entry], s.Top + 3, 13)) {
        ASSERT_EQ(t.Text.find("Hidden"), std::string::npos);
        const std::size_t at = t.Text.find("Planet ");
        // Skips the seven characters of "Planet "; stoi then stops at the full stop after the
        // number. This relies on survey entries, since the heading "Planet Construction" would
        // match too and make stoi throw.
        if (at != std::string::npos) read[static_cast<std::size_t>(std::stoi(t.Text.substr(at + 7)))] = true;
      }
    }
  };
  readShown();
  // Down by the arrow, an entry a click, to the last three.
  for (int step = 1; step <= kCount; ++step) {
    Click(*g, 623, 383);
    Draw(*g);
    // The scroll counts the player's entries, not table slots, and stays at 27 for the last three
    // clicks.
    EXPECT_EQ(g->ReportsScreen.EventScroll, std::min(step, kCount - 3));
    readShown();
  }
  EXPECT_FALSE(EventsDownArrowShown(*g));
  EXPECT_EQ(read, std::vector<bool>(kCount, true));
  // Newest first: the last view ends with the oldest.
  EXPECT_EQ(g->JournalEntries[ShownEvents(*g).back().Entry].Turn, 40 - (kCount - 1));
  // The wheel goes back up, a notch an entry, and stops at the top.
  g->MouseX = 300;
  // The wheel call carries no position, so the pointer is set over the list beforehand.
  g->MouseY = 250;
  OnMouseWheel(*g, 5);
  EXPECT_EQ(g->ReportsScreen.EventScroll, kCount - 3 - 5);
  // Far more notches than the 22 entries left above, to show that the scroll stops at 0.
  OnMouseWheel(*g, 100);
  EXPECT_EQ(g->ReportsScreen.EventScroll, 0);
  // And the up arrow moves it too.
  OnMouseWheel(*g, -2);
  // Two notches down have left the scroll at 2, so one click must give 1; from 0 an arrow without
  // effect would go unnoticed.
  Click(*g, 623, 127);
  EXPECT_EQ(g->ReportsScreen.EventScroll, 1);
}

}  // namespace
}  // namespace astrel
