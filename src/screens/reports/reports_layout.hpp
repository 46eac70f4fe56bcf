#pragma once
// Where the reports screen puts its tabs, its list rows and its pictures, in
// back-buffer pixels unless said otherwise. The drawing and the hit test
// both read them from here.
#include <array>

#include "draw/rect.hpp"

namespace astrel::reports {

// A picture copied from the MainBut sheet: source, size and place.
struct SheetPiece {
  int SourceX, SourceY;
  int Width, Height;
  int X, Y;
};

// The labels of every row and entry are grey, their values white.
inline constexpr int kLabelColour = 7;
inline constexpr int kValueColour = 15;

// ---- The list of rows or journal entries --------------------------------
inline constexpr int kListTop = 102;  // top of the first row or entry
inline constexpr int kListEnd = 401;  // a row or entry starts only above this
inline constexpr int kTextGap = 3;    // from a row's separator line to its text
inline constexpr int kTextToNextRow = 66;  // from a row's text to the next row's line
// Every row and journal entry is this high: rows start at 102, 171, 240,
// 309 and 378, and the view ends at 373, so the fourth is cut off and the
// fifth lies outside it.
inline constexpr int kRowHeight = kTextGap + kTextToNextRow;

// The line over every row and entry, and under the last row of a short list.
inline constexpr int kSeparatorSourceX = 16, kSeparatorSourceY = 55;
inline constexpr int kSeparatorWidth = 550;
inline constexpr int kSeparatorX = 32;

// The scroll bar beside the lists: a picture only, it scrolls nothing.
inline constexpr std::array<SheetPiece, 3> kScrollBar = {{
    {332, 79, 16, 95, 608, 101},
    {332, 80, 16, 94, 608, 196},
    {332, 91, 16, 84, 608, 290},
}};

// ---- Planet rows -----------------------------------------------------------
inline constexpr int kPictureX = 2;  // the planet's picture, beside its text
inline constexpr int kPictureSize = 64;
inline constexpr int kLabelX = 68;       // "Name", "Owner", "Survey", "Size", "Env"
inline constexpr int kNameValueX = 105;  // the name and the owner
inline constexpr int kSurveyRight = 140; // survey year, size, environment
inline constexpr int kFiguresLabelX = 150;
inline constexpr int kFiguresRight = 240;  // population, growth, power
inline constexpr int kMoneyLabelX = 250;
inline constexpr int kMoneyRight = 310;  // income, maintenance, their total
inline constexpr int kOutputLabelX = 320;
inline constexpr int kOutputRight = 370;  // production, research, intelligence
inline constexpr int kWorksLabelX = 380;
inline constexpr int kWorksRight = 482;  // what is being built, and in the yard
inline constexpr int kBarX = 488;
inline constexpr int kYardBarDrop = 8;  // the yard's bar stands this far below line 4
inline constexpr int kNotColonisedX = 300;
inline constexpr int kNotColonisedDrop = 26;  // below the row's text top

// ---- Fleet rows ------------------------------------------------------------
inline constexpr int kFleetIconSourceX = 352;
inline constexpr int kFleetIconSize = 32;
inline constexpr int kFleetIconX = 18;
inline constexpr int kFleetIconDrop = 19;  // below the row's separator line

// ---- Journal entries -------------------------------------------------------
// An entry is drawn only whole: its picture ends this far below its line,
// so three fit above the view's bottom (373).
inline constexpr int kEventHeight = kTextGap + 64;
// The events tab's arrows stand on the scroll bar's ends, in Icon16's
// arrow pictures (pressed one row below).
inline constexpr Rect kEventsUpArrow{608, 101, 16, 16};
inline constexpr Rect kEventsDownArrow{608, 358, 16, 16};
inline constexpr int kUpArrowCell = 80, kDownArrowCell = 96;
inline constexpr int kEventPictureSourceX = 64;
inline constexpr int kEventLabelX = 68;  // "Year :" and "Event:"
inline constexpr int kEventValueX = 105;

// ---- Tabs ------------------------------------------------------------------
inline constexpr int kTabCount = 4;
inline constexpr int kTabY = 10;
inline constexpr int kTabWidth = 66, kTabHeight = 18;

struct TabLook {
  int X;
  int SourceX, SourceY;                  // the tab as it stands
  int SelectedSourceX, SelectedSourceY;  // drawn over it when it is shown
};

// Events, planets, fleets and the empty fourth tab.
inline constexpr std::array<TabLook, kTabCount> kTabs = {{
    {10, 550, 153, 550, 135},
    {76, 66, 18, 66, 0},
    {142, 132, 18, 132, 0},
    {208, 482, 149, 482, 131},
}};

// The band under the tabs, across the whole view.
inline constexpr std::array<SheetPiece, 4> kTabBand = {{
    {16, 55, 400, 8, 0, 92},
    {16, 55, 224, 8, 400, 92},
    {16, 36, 400, 1, 0, 100},
    {16, 36, 224, 1, 400, 100},
}};

// The tabs' hot area in window pixels (the buffer stands at (8, 18) in the
// window, kViewX and kViewY): the tab pictures without their first column and first row. A
// tab's own first column still belongs to the tab left of it.
inline constexpr int kTabHitLeft = kViewX + kTabs[0].X + 1;
inline constexpr int kTabHitRight = kViewX + kTabs[kTabCount - 1].X + kTabWidth - 1;
inline constexpr int kTabHitTop = kViewY + kTabY + 1;
inline constexpr int kTabHitBottom = kViewY + kTabY + kTabHeight - 1;
// Tab k is hit right of this window x.
constexpr int TabHitStart(int k) { return kViewX + kTabs[k].X; }

}  // namespace astrel::reports
