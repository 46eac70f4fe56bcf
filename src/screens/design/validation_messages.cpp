/*
 * Prints the non-empty validation messages one below another, shifted up by MessageScroll, and
 * then the arrows. The same two tests decide whether an arrow is drawn and tell callers whether it
 * is there. The lower one works out the text's end from MessageCount, so the count and the print
 * loop must skip the same entries.
 */
#include "screens/design/validation_messages.hpp"

#include "basic/qbcolor.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"

namespace astrel {

using namespace design_layout;

namespace {

int MessageCount(const Game& g) {
  int n = 0;
  for (int i = 1; i <= 10; ++i) n += g.ValidationMessages[i].empty() ? 0 : 1;
  return n;
}

// Where the last message ends, scroll included.
long TextEnd(Game& g) {
  const long line = TextHeight(g, g.Screen, "A");
  // Three messages of 13 pixels at scroll 13 end at kMessagesTop - 13 + 39, 26 below the top.
  return kMessagesTop - static_cast<long>(g.DesignScreen.MessageScroll) + line * MessageCount(g);
}

// The arrows belong to the selected design's messages.
bool ArrowsOnShow(const Game& g) { return g.DesignScreen.HotDesign == 0 || g.DesignScreen.HotDesign == g.SelectedDesign; }

}  // namespace

bool MessageUpArrowShown(const Game& g) { return ArrowsOnShow(g) && g.DesignScreen.MessageScroll > 0; }

// Messages run out of sight below the screen's edge.
bool MessageDownArrowShown(Game& g) { return ArrowsOnShow(g) && TextEnd(g) > kMessagesFitAbove; }

void DrawValidationMessages(Game& g) {
  Surface& s = g.Screen;
  SetForeColor(s, kWhite);
  SetTextPos(s, kMessagesX, kMessagesTop - g.DesignScreen.MessageScroll);
  for (int i = 1; i <= 10; ++i) {
    const std::string& message = g.ValidationMessages[i];
    if (message.empty()) continue;
    // A line scrolled away keeps its place.
    const bool inSight = GetTextPos(s).Y >= kMessagesTop;
    // Only x is set back; y stays where the last print left it, which is what moves the messages
    // down.
    SetTextPos(s, kMessagesX, GetTextPos(s).Y);
    // The empty string still takes up a line. A line starting even one pixel above kMessagesTop is
    // blanked whole.
    PrintText(g, s, inSight ? message : std::string());
  }
  if (MessageUpArrowShown(g)) {
    Blit(s, kMessageUpArrow.X, kMessageUpArrow.Y, kArrowSize, kArrowSize, g.Icon16, kUpArrowX,
         g.PressedArea == kHotMessageUp ? kArrowSize : 0, BlitMode::Copy);
  }
  if (MessageDownArrowShown(g)) {
    Blit(s, kMessageDownArrow.X, kMessageDownArrow.Y, kArrowSize, kArrowSize, g.Icon16, kDownArrowX,
         g.PressedArea == kHotMessageDown ? kArrowSize : 0, BlitMode::Copy);
  }
}

}  // namespace astrel
