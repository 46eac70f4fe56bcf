#include "windows/list_layout.hpp"

#include "basic/numbers.hpp"
#include "basic/qbcolor.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"

namespace astrel {

namespace {

constexpr int kLeft = 120;
constexpr int kWidth = 244;
constexpr int kTitleTop = 100;
constexpr int kCentre = 230;
constexpr int kArrowX = 346;

void PrintCentredAt(Game& g, std::string_view text, int y) {
  SetTextPos(g.Screen, kCentre - TextWidth(g, g.Screen, text) / 2, y);
  PrintText(g, g.Screen, text);
}

void DrawArrows(Game& g, const ListArrows& arrows) {
  if (arrows.Up) {
    Blit(g.Screen, kArrowX, 102, 16, 16, g.Icon16, 80, arrows.UpPressed ? 16 : 0, BlitMode::Copy);
  }
  if (arrows.Down) {
    Blit(g.Screen, kArrowX, 259, 16, 16, g.Icon16, 96, arrows.DownPressed ? 16 : 0,
         BlitMode::Copy);
  }
}

}  // namespace

int ListRowHeight(Game& g) { return CInt(TextHeight(g, g.Screen, "A") + 2); }

int ListRowUnderPointer(Game& g, int rowCount) {
  if (!(128 < g.MouseX && g.MouseX < 354)) return -1;
  const int h = ListRowHeight(g);
  for (int k = 0; k < rowCount; ++k) {
    const long top = 124 + h + static_cast<long>(k) * h;
    if (top < g.MouseY && g.MouseY < top + h) return k;
  }
  return -1;
}

int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows) {
  return DrawListWindow(g, title, rows, ListArrows{});
}

int DrawListWindow(Game& g, std::string_view title, const std::vector<std::string>& rows,
                   const ListArrows& arrows) {
  Surface& s = g.Screen;
  const int h = CInt(TextHeight(g, s, title) + 2);
  Blit(s, kLeft, kTitleTop, kWidth, h + 6, g.MainBut, 106, 77, BlitMode::Copy);
  SetForeColor(s, kWhite);
  SetBold(s, true);
  PrintCentredAt(g, title, 102);
  SetBold(s, false);

  const int rowCount = static_cast<int>(rows.size());
  const int hovered = ListRowUnderPointer(g, rowCount);
  for (int k = 0; k < rowCount; ++k) {
    const int top = 106 + h + k * h;
    Blit(s, kLeft, top, kWidth, h, g.MainBut, 106, 80, BlitMode::Copy);
    if (k == hovered) Blit(s, 122, top, 224, h, g.MainBut, 106, 177, BlitMode::Copy);
    PrintCentredAt(g, rows[static_cast<std::size_t>(k)], top);
  }
  Blit(s, kLeft, 106 + h + rowCount * h, kWidth, 6, g.MainBut, 106, 171, BlitMode::Copy);
  DrawArrows(g, arrows);
  return hovered;
}

bool PointerInArrowColumn(const Game& g) { return 355 <= g.MouseX && g.MouseX <= 368; }

bool PointerOnUpArrow(const Game& g) {
  return PointerInArrowColumn(g) && 121 <= g.MouseY && g.MouseY <= 134;
}

bool PointerOnDownArrow(const Game& g) {
  return PointerInArrowColumn(g) && 278 <= g.MouseY && g.MouseY <= 291;
}

}  // namespace astrel
