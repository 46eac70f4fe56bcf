#include "screens/design/design_frame.hpp"

#include "draw/blit.hpp"
#include "screens/design/design_layout.hpp"
#include "state/game.hpp"

namespace astrel {

using namespace design_layout;

void DrawDesignTabs(Game& g) {
  for (int tab = 0; tab < 3; ++tab) {
    Blit(g.Screen, kTabX[tab], kTabY, kTabWidth, kTabHeight, g.MainBut, kTabFaceX, kTabFaceY[tab],
         BlitMode::Copy);
  }
  const int shown = g.ScreenMode;
  if (shown >= 0 && shown < 3) {
    Blit(g.Screen, kTabX[shown], kTabY, kTabWidth, kTabHeight, g.MainBut, kTabLitFaceX, kTabFaceY[shown],
         BlitMode::Copy);
  }
}

void DrawDesignFrameBars(Game& g) {
  Surface& s = g.Screen;
  Blit(s, kUprightX, 0, kBarUpright.W, kBarUpright.H, g.MainBut, kBarUpright.X, kBarUpright.Y, BlitMode::Copy);
  Blit(s, kUprightEdgeX, 0, kBarUprightEdge.W, kBarUprightEdge.H, g.MainBut, kBarUprightEdge.X,
       kBarUprightEdge.Y, BlitMode::Copy);
  Blit(s, 0, kHullBarY, kHullBarWidth, kBarFlat.H, g.MainBut, kBarFlat.X, kBarFlat.Y, BlitMode::Copy);
  Blit(s, 0, kHullBarY + kBarFlat.H, kHullBarWidth, kBarLine.H, g.MainBut, kBarLine.X, kBarLine.Y,
       BlitMode::Copy);
  Blit(s, kPanelBarX, kPanelBarY, kPanelBarWidth, kBarFlat.H, g.MainBut, kBarFlat.X, kBarFlat.Y, BlitMode::Copy);
  Blit(s, kPanelBarX, kPanelBarY + kBarFlat.H, kPanelBarWidth, kBarLine.H, g.MainBut, kBarLine.X, kBarLine.Y,
       BlitMode::Copy);
}

int TabUnderPointer(const Game& g) {
  if (g.MouseY < kTabCanvasTop || g.MouseY > kTabCanvasBottom) return -1;
  if (g.MouseX < kTabCanvasLeft[0] || g.MouseX > kTabCanvasRight) return -1;
  if (g.MouseX < kTabCanvasLeft[1]) return 0;
  return g.MouseX < kTabCanvasLeft[2] ? 1 : 2;
}

}  // namespace astrel
