#include "windows/hover_box.hpp"

#include <algorithm>

#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

// The view the box must keep inside, in buffer pixels.
constexpr int kViewWidth = 640 - kViewX;  // the canvas ends before the buffer's last columns
constexpr int kViewHeight = 374;
// From the pointer's tip to the box: clear of the arrow below and right.
constexpr int kGapRight = 14, kGapBelow = 20, kGapOther = 6;
constexpr int kPadding = 6;  // from the frame to the text

// The message window's frame on MainBut: its strips start at x 106 with
// their left edge, the right edge is two pixels at x 348; the top edge,
// body and bottom edge lie at rows 77, 80 and 171.
constexpr int kFrameX = 106, kFrameRightX = 348;
constexpr int kFrameWidth = 224;  // of the strips, less their right edge
constexpr int kTopRow = 77, kTopRows = 3;
constexpr int kBodyRow = 80, kBodyRows = 91;
constexpr int kBottomRow = 171, kBottomRows = 6;

void Strip(Game& g, const Rect& box, int y, int h, int sheetY) {
  Blit(g.Screen, box.X, y, std::min(box.W - 2, kFrameWidth), h, g.MainBut, kFrameX, sheetY, BlitMode::Copy);
  Blit(g.Screen, box.Right() - 1, y, 2, h, g.MainBut, kFrameRightX, sheetY, BlitMode::Copy);
}

void DrawFrame(Game& g, const Rect& box) {
  Strip(g, box, box.Y, kTopRows, kTopRow);
  const int bodyEnd = box.Bottom() + 1 - kBottomRows;
  for (int y = box.Y + kTopRows; y < bodyEnd; y += kBodyRows)
    Strip(g, box, y, std::min(kBodyRows, bodyEnd - y), kBodyRow);
  Strip(g, box, bodyEnd, kBottomRows, kBottomRow);
}

// The frame is as wide as the message window's at most; longer lines
// break between words.
constexpr int kMostTextWidth = kFrameWidth + 2 - 2 * kPadding;

void BreakLine(Game& g, const HoverLine& line, HoverLines& out) {
  Surface& s = g.Screen;
  SetBold(s, line.Bold);
  std::string rest = line.Text;
  while (TextWidth(g, s, rest) > kMostTextWidth) {
    std::size_t cut = rest.size();
    do {
      cut = rest.rfind(' ', cut - 1);
    } while (cut != std::string::npos && cut > 0 && TextWidth(g, s, rest.substr(0, cut)) > kMostTextWidth);
    if (cut == std::string::npos || cut == 0) break;  // one long word keeps its line
    out.push_back({rest.substr(0, cut), line.Colour, line.Bold});
    rest = rest.substr(cut + 1);
  }
  out.push_back({rest, line.Colour, line.Bold});
  SetBold(s, false);
}

}  // namespace

HoverLines BrokenHoverLines(Game& g, const HoverLines& lines) {
  HoverLines out;
  for (const HoverLine& line : lines) BreakLine(g, line, out);
  return out;
}

Rect HoverBoxPlace(int x, int y, int w, int h) {
  int left = x + kGapRight;
  if (left + w > kViewWidth) left = x - kGapOther - w;
  int top = y + kGapBelow;
  if (top + h > kViewHeight) top = y - kGapOther - h;
  left = std::clamp(left, 0, std::max(0, kViewWidth - w));
  top = std::clamp(top, 0, std::max(0, kViewHeight - h));
  return {left, top, w, h};
}

Rect HoverBoxSize(Game& g, const HoverLines& lines) {
  Surface& s = g.Screen;
  int width = 0;
  for (const HoverLine& line : lines) {
    SetBold(s, line.Bold);
    width = std::max(width, TextWidth(g, s, line.Text));
  }
  SetBold(s, false);
  const int lineHeight = TextHeight(g, s, "A");
  const int w = std::min(width, kMostTextWidth) + 2 * kPadding;
  const int h = static_cast<int>(lines.size()) * lineHeight + kTopRows + kBottomRows + kPadding;
  return {0, 0, w, h};
}

void DrawHoverBox(Game& g, const HoverLines& given) {
  if (given.empty()) return;
  const HoverLines lines = BrokenHoverLines(g, given);
  const Rect size = HoverBoxSize(g, lines);
  const Rect box = HoverBoxPlace(static_cast<int>(BufferX(g.MouseX)), static_cast<int>(BufferY(g.MouseY)),
                                 size.W, size.H);
  DrawFrame(g, box);
  Surface& s = g.Screen;
  const int lineHeight = TextHeight(g, s, "A");
  int y = box.Y + kTopRows + kPadding / 2;
  for (const HoverLine& line : lines) {
    SetBold(s, line.Bold);
    SetForeColor(s, line.Colour);
    SetTextPos(s, box.X + kPadding, y);
    PrintTextNoNewline(g, s, line.Text);
    y += lineHeight;
  }
  SetBold(s, false);
}

bool HoverBoxWanted(const Game& g) {
  const HoverState& h = g.Hover;
  return h.Armed && !h.DetailsOff && g.MouseButton == 0 && g.OpenWindow == 0;
}

bool HoverRestedLongEnough(const Game& g) {
  // The tick count wraps after years of play; a rest across it counts as long.
  const long long rested = static_cast<long long>(g.TickCount) - g.Hover.StillSince;
  return rested >= kHoverDelayTicks || rested < 0;
}

std::string HoverText(const HoverLines& lines) {
  std::string text;
  for (const HoverLine& line : lines) text += line.Text + '\n';
  return text;
}

}  // namespace astrel
