#include "windows/message_window.hpp"

#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"
#include "state/hot_areas.hpp"
#include "state/window_state.hpp"

namespace astrel {

namespace {

constexpr int kLeft = 130;
constexpr int kWidth = 226;
constexpr int kEdgeX = 356;  // the 2-pixel right edge
constexpr int kCentre = 242;

// A strip of the window: its body and its right edge, from sheet row sy.
void DrawStrip(Game& g, int y, int h, int sy) {
  Blit(g.Screen, kLeft, y, kWidth, h, g.MainBut, 106, sy, BlitMode::Copy);
  Blit(g.Screen, kEdgeX, y, 2, h, g.MainBut, 348, sy, BlitMode::Copy);
}

void PrintCentredLine(Game& g, const std::string& text, int y) {
  PrintCentred(g, g.Screen, text, kCentre, y);
}

}  // namespace

void DrawMessageWindow(Game& g) {
  Surface& s = g.Screen;
  const int h = CInt(TextHeight(g, s, g.MessageLine1) + 2);
  DrawStrip(g, 100, h + 6, 77);

  SetForeColor(s, 15);
  SetBold(s, false);
  DrawStrip(g, 106 + h, h, 80);
  PrintCentredLine(g, RTrim(g.MessageLine1), h + 102);
  int rows = 1;
  const std::string second = RTrim(g.MessageLine2);
  if (!second.empty()) {
    DrawStrip(g, 106 + 2 * h, h, 80);
    PrintCentredLine(g, second, 2 * h + 102);
    rows = 2;
  }
  // An empty row below the text, then the bottom edge.
  DrawStrip(g, 106 + (rows + 1) * h, h, 80);
  DrawStrip(g, 106 + (rows + 2) * h, 6, 171);
}

void ShowOutcome(Game& g, const Outcome& outcome) {
  if (outcome.Tells()) ShowMessage(g, outcome.Line1, outcome.Line2);
}

namespace {

int HitTestMessageWindow(Game&) { return kHotMessage; }

bool ReleaseOnMessageWindow(Game& g, int id) {
  if (id != kHotMessage) return false;
  g.OpenWindow = 0;
  return true;
}

}  // namespace

// Any click below the menu bar closes the message.
const WindowTable kMessageWindowTable = {
    .Draw = DrawMessageWindow,
    .HitTest = HitTestMessageWindow,
    .Release = ReleaseOnMessageWindow,
};

}  // namespace astrel
