#include "draw/frame.hpp"

#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"

namespace astrel {
namespace {

constexpr int kButtonWidth = 66;
constexpr int kBarHeight = 18;

void CopyFromButtons(Game& g, int x, int y, int w, int h, int sx, int sy) {
  Blit(g.Window, x, y, w, h, g.MainBut, sx, sy, BlitMode::Copy);
}

// The pressed-button overlay: a mask at (maskX, 18) and its sprite at (maskX, 0).
void PressedOverlay(Game& g, int x, int y, int w, int sx) {
  BlitMasked(g.Window, x, y, w, kBarHeight, g.MainBut, sx, 18, sx, 0);
}

// Where a divider of the current screen meets the bar line or the bottom border.
void VerticalJunction(Game& g, int x) {
  CopyFromButtons(g, x, 18, 8, 1, 16, 56);
  CopyFromButtons(g, x, 392, 8, 1, 16, 56);
}

// Where a horizontal divider meets the left or right border.
void HorizontalJunction(Game& g, int x, int y) { CopyFromButtons(g, x, y, 1, 8, 0, 36); }

void DrawJunctions(Game& g, int screen) {
  switch (screen) {
    case 1:
      VerticalJunction(g, 489);
      break;
    case 2: {
      const int p = g.CurrentPlanet;
      if (IsPlanet(g, p) && g.Planets[p].LastSurvey[1] > 0)
        VerticalJunction(g, 271);
      break;
    }
    case 3:
      VerticalJunction(g, 209);
      VerticalJunction(g, 419);
      break;
    case 5:
      VerticalJunction(g, 425);
      HorizontalJunction(g, 7, 348);
      HorizontalJunction(g, 632, 218);
      break;
    case 6:
      HorizontalJunction(g, 7, 110);
      HorizontalJunction(g, 632, 110);
      break;
    default:
      break;
  }
}

void DrawPressedLook(Game& g) {
  const int area = g.PressedArea;
  const int index = g.HotIndex;
  if (area >= 1 && area <= 7) {
    PressedOverlay(g, kButtonWidth * (area - 1), 0, kButtonWidth, 528);
  } else if (area == 10) {
    PressedOverlay(g, 574, 0, kButtonWidth, 528);
  } else if (area == 16 && index == 5) {
    PressedOverlay(g, 144, 194, kButtonWidth, 528);
  } else if (area == 16 || area == 64) {
    if (index > 1) PressedOverlay(g, 78, 194, kButtonWidth, 528);
    else if (index == 1) PressedOverlay(g, 12, 194, kButtonWidth, 528);
  } else if (area >= 36 && area <= 38) {
    PressedOverlay(g, 434 + 66 * (area - 36), 227, kButtonWidth, 528);
  } else if (area == 44) {
    PressedOverlay(g, 434, 245, 60, 528);
    PressedOverlay(g, 494, 245, 60, 529);
    PressedOverlay(g, 554, 245, 60, 529);
    PressedOverlay(g, 614, 245, 18, 576);
  } else if (area == 75) {
    PressedOverlay(g, 18 + 66 * index, 28, kButtonWidth, 528);
  } else if (area == 76) {
    PressedOverlay(g, 58, 138, kButtonWidth, 528);
  } else if (area == 77) {
    PressedOverlay(g, 158, 138, kButtonWidth, 528);
  }
}

// The "?" that opens the help page, on the plate between the buttons and
// END OF TURN, lettered like the buttons.
void DrawHelpMark(Game& g) {
  constexpr int kCentre = 551, kTop = 2;
  constexpr int kLettering = 7;
  Surface& s = g.Window;
  SetBold(s, true);
  SetForeColor(s, kLettering);
  PrintCentred(g, s, "?", kCentre, kTop);
  SetBold(s, false);
}

}  // namespace

void DrawFrame(Game& g) {
  CopyFromButtons(g, 462, 0, 290, 18, 0, 37);   // bar background, clipped at the edge
  CopyFromButtons(g, 574, 0, 66, 18, 462, 0);   // "END OF TURN"
  CopyFromButtons(g, 0, 18, 640, 1, 0, 36);     // line under the bar
  CopyFromButtons(g, 0, 19, 8, 382, 0, 55);     // left border
  CopyFromButtons(g, 632, 19, 8, 382, 8, 55);   // right border
  CopyFromButtons(g, 8, 392, 624, 8, 16, 55);   // bottom border

  for (int button = 1; button <= 8; ++button) {
    const int x = kButtonWidth * (button - 1);
    const bool shown = g.CurrentScreen == button;
    if (button == 8) {
      // The eighth button opens nothing; its screen is never shown.
      if (shown) CopyFromButtons(g, x, 0, kButtonWidth, kBarHeight, 550, 99);
      else CopyFromButtons(g, x, 0, kButtonWidth, kBarHeight, 550, 117);
    } else {
      CopyFromButtons(g, x, 0, kButtonWidth, kBarHeight, x, shown ? 0 : 18);
    }
    if (shown) DrawJunctions(g, button);
  }
  DrawHelpMark(g);
  DrawPressedLook(g);
}

}  // namespace astrel
