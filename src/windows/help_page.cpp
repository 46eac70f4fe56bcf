/*
 * Covers the view with two columns of fixed text and goes back to the game on a release anywhere.
 * OpenHelpPage makes it the open window; from then on the table's handlers do the work, the hit
 * test answering with one hot area for every point and the release closing the window on it. The
 * page keeps no state of its own, so each draw paints it whole from the two arrays.
 */
#include "windows/help_page.hpp"

#include <algorithm>
#include <string_view>

#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {

namespace {

constexpr int kGrey = 7, kGreen = 10, kRed = 12, kYellow = 14, kWhite = 15;

// The page fills the view (the buffer's columns the canvas shows).
constexpr int kPageWidth = 632, kPageHeight = 374;
constexpr int kTitleY = 6;
constexpr int kColumnX[2] = {14, 324};
constexpr int kColumnTop = 30;
constexpr int kFooterY = 356;
// The rule under the title and over the footer: the reports' row line.
constexpr int kRuleSourceX = 16, kRuleSourceY = 55, kRuleWidth = 550;
// (632 - 550) / 2 = 41, so the rule stands equally far from both sides of the page.
constexpr int kRuleX = (kPageWidth - kRuleWidth) / 2;

// A line given as text alone takes the defaults, grey and not bold.
struct HelpLine {
  std::string_view Text;
  int Colour = kGrey;
  bool Heading = false;
};

constexpr HelpLine H(std::string_view text) { return {text, kWhite, true}; }

// Broken by hand, since PrintColumn does not wrap: a line has 324 - 14 = 310 pixels before it runs
// into the right column.
constexpr HelpLine kLeftColumn[] = {
    H("Everywhere"),
    {"1 to 7: the screens, in the menu's order. F1: this page."},
    {"Enter: END OF TURN. Escape: closes a pop-up window."},
    {"The wheel scrolls any list that has arrows."},
    {""},
    H("Star map"),
    {"Click a planet or a fleet to select it; Page Up and"},
    {"Page Down step to the previous or next one."},
    {"With a fleet selected, click a planet to send it there,"},
    {"or the planet it is leaving to stay."},
    {"The route is green in range,", kGreen},
    {"red out of range.", kRed},
    {""},
    H("Planets"),
    {"Select a cell, then Build: what can be built there, or"},
    {"the upgrades of its building. Build with no cell"},
    {"selected shows the production queue."},
    {"Right button on a building: what it does."},
    {"Page Up, Page Down: the previous or next planet."},
    {""},
    H("Fleets"),
    {"Click, Shift- or Ctrl-click ships, and drag them onto a"},
    {"fleet or the planet. Page Up, Page Down: the previous"},
    {"or next planet or fleet."},
};

// Must end above the footer's rule at y 352. Both columns have 24 lines: at 13 pixels each they
// would end at 30 + 24 * 13 = 342.
constexpr HelpLine kRightColumn[] = {
    H("Research"),
    {"Drag a field's slider or click beside its handle;"},
    {"lock a field to keep its share. A project in a field's"},
    {"list needs there one level more than you have: green,", kGreen},
    {"two levels more: white,", kWhite},
    {"three levels more: yellow.", kYellow},
    {""},
    H("Design"),
    {"Drag components from the palette into the slot rows"},
    {"and the material box. Right button on a design: copy,"},
    {"make obsolete or delete. A prototype may still be"},
    {"changed; its first ship costs ten times the price."},
    {""},
    H("Money"),
    {"Predicted: the money after the next year. Yellow while"},
    {"the income covers the maintenance, red when it does not."},
    {""},
    H("Saving"),
    {"F5 saves the game, F9 loads it back."},
    {"Every end of turn writes an autosave; the last three"},
    {"are kept. Start with --continue for the newest."},
    {""},
    {"Ctrl+Z takes back this turn's last change, Ctrl+Y"},
    {"brings it back. F11 or Alt+Enter: the whole screen."},
};

void FillPage(Surface& s) {
  // Held to the surface's own size, so that a smaller one is not written past its end; on a wider
  // one the columns from 632 on keep their pixels.
  const int width = std::min(kPageWidth, s.Width);
  const int height = std::min(kPageHeight, s.Height);
  for (int y = 0; y < height; ++y)
    std::fill_n(s.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * s.Width, width, 0u);
}

template <std::size_t N>
void PrintColumn(Game& g, const HelpLine (&lines)[N], int x) {
  Surface& s = g.Screen;
  // Measured once, so headings and plain lines advance alike and N lines take N times this height.
  const int lineHeight = TextHeight(g, s, "A");
  int y = kColumnTop;
  for (const HelpLine& line : lines) {
    SetBold(s, line.Heading);
    SetForeColor(s, line.Colour);
    SetTextPos(s, x, y);
    PrintTextNoNewline(g, s, line.Text);
    y += lineHeight;
  }
  // Bold is a setting of the surface, so it is cleared for whatever prints next.
  SetBold(s, false);
}

void DrawHelpPage(Game& g) {
  Surface& s = g.Screen;
  // Goes first, as it wipes what was drawn where the page will stand.
  FillPage(s);
  SetBold(s, true);
  SetForeColor(s, kWhite);
  PrintCentred(g, s, "How to play", kPageWidth / 2, kTitleY);
  SetBold(s, false);
  // One pixel high at y 24, between the title and the first lines of the columns.
  Blit(s, kRuleX, kColumnTop - 6, kRuleWidth, 1, g.MainBut, kRuleSourceX, kRuleSourceY, BlitMode::Copy);
  PrintColumn(g, kLeftColumn, kColumnX[0]);
  PrintColumn(g, kRightColumn, kColumnX[1]);
  Blit(s, kRuleX, kFooterY - 4, kRuleWidth, 1, g.MainBut, kRuleSourceX, kRuleSourceY, BlitMode::Copy);
  SetForeColor(s, kGrey);
  PrintCentred(g, s, "Rest the pointer on something to read about it. A click or any key goes back to the game.",
               kPageWidth / 2, kFooterY);
}

int HitTestHelpPage(Game&) { return kHotHelpPage; }

bool ReleaseOnHelpPage(Game& g, int id) {
  if (id != kHotHelpPage) return false;
  CloseWindow(g);
  return true;
}

}  // namespace

void OpenHelpPage(Game& g) { OpenWindow(g, kWindowHelp); }

const WindowTable kHelpPageTable = {
    .Draw = DrawHelpPage,
    .HitTest = HitTestHelpPage,
    .Release = ReleaseOnHelpPage,
};

}  // namespace astrel
