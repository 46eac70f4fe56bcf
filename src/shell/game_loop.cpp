#include "shell/game_loop.hpp"

#include "basic/numbers.hpp"
#include "basic/random.hpp"
#include "basic/str.hpp"
#include "data/data_file.hpp"
#include "draw/background.hpp"
#include "draw/blit.hpp"
#include "draw/sprite_sheets.hpp"
#include "draw/frame.hpp"
#include "draw/picture_check.hpp"
#include "draw/rect.hpp"
#include "screens/screen.hpp"
#include "draw/text.hpp"
#include "input/hover_details.hpp"
#include "input/mouse_dispatch.hpp"
#include "rules/new_game.hpp"
#include "shell/save_commands.hpp"
#include "screens/design/design_screen.hpp"
#include "screens/design/shown_design.hpp"
#include "shell/undo_commands.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "screens/window_layer.hpp"

namespace astrel {
namespace {

// The back buffer's size: it shows at (kViewX, kViewY) on the canvas.
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 374;
constexpr int kCanvasWidth = 640;

void StorePointer(Game& g, double x, double y) {
  g.MouseOldX = g.MouseX;
  g.MouseOldY = g.MouseY;
  g.MouseX = CLng(x);
  g.MouseY = CLng(y);
}

}  // namespace

void InitialiseGame(Game& g) {
  g.Hooks.ReenterScreen = ReenterAfterTurn;
  g.Hooks.DesignOnShow = DesignScreenSight;
  g.Hooks.ChangeComing = TakeUndoPicture;
  g.TickCount = 0;
  DimensionArrays(g);
  ShowStarMap(g);
  g.CurrentPlanet = 1;
  g.Turn = 1;
  LoadSpriteSheets(g);
  OpenDataFile(g, g.DataDir);
  CheckNamedPictures(g);
  NewGame(g);
  ShowFirstDesignFirst(g);
}

void OnTick(Game& g) {
  g.TickCount = WrapLong(static_cast<long long>(g.TickCount) + 1);
  HandleHeldButton(g);
  TellFinishedSaves(g);
  Redraw(g);
  g.MouseOldButton = g.MouseButton;
}

void OnStillTick(Game& g) { g.TickCount = WrapLong(static_cast<long long>(g.TickCount) + 1); }

// The view area is covered whole by the back buffer's copy, so only the
// canvas around it needs clearing first. The canvas ends before the
// buffer's last kViewX columns.
constexpr Rect kViewOnCanvas{kViewX, kViewY, kCanvasWidth - kViewX, kViewHeight};

void Redraw(Game& g) {
  const bool bufferCoversView = g.Screen.Width == kViewWidth && g.Screen.Height == kViewHeight && g.Screen.HasPixels();
  if (bufferCoversView) ClearSurfaceAround(g.Window, kViewOnCanvas);
  else ClearSurface(g.Window);
  Randomize(g.Random, g.Machine.SecondsSinceMidnight());
  DrawAll(g);
}

void DrawAll(Game& g) {
  DrawScreen(g);
  DrawFrame(g);
  DrawDragImage(g);
  DrawDebugOverlay(g);
}

void DrawScreen(Game& g) {
  ClearSurface(g.Screen);
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->PrepareFrame != nullptr) shown->PrepareFrame(g);
  if (shown != nullptr && shown->Draw != nullptr) shown->Draw(g);
  if (shown != nullptr && shown->AfterDraw != nullptr) shown->AfterDraw(g);
  if (g.OpenWindow > 0) DrawWindowLayer(g);
  DrawHoverDetails(g);
  Blit(g.Window, kViewX, kViewY, kViewWidth, kViewHeight, g.Screen, 0, 0, BlitMode::Copy);
}

void DrawDragImage(Game& g) {
  // Dragged ships (fleet screen) and components (design screen) follow the
  // pointer, drawn by the screen they are dragged on.
  const ScreenTable* shown = FindScreen(g.CurrentScreen);
  if (shown != nullptr && shown->DrawDragImage != nullptr) shown->DrawDragImage(g);
}

void DrawDebugOverlay(Game& g) {
  if (!g.DebugMode || g.MouseY < kViewY) return;
  SetForeColor(g.Window, 15);
  SetTextPos(g.Window, 10, 10);
  PrintText(g, g.Window,
            "X:" + Str(g.MouseX) + " Y:" + Str(g.MouseY) + " M:" + Str(g.PressedArea) +
                " M2:" + Str(g.HotIndex));
  PrintText(g, g.Window, "Key:" + Str(g.LastKey));
}

void OnMouseDown(Game& g, int button, double x, double y) {
  StorePointer(g, x, y);
  g.Hover.Armed = false;
  g.MouseButton = static_cast<Integer>(button);
  HandleMouseDown(g);
}

void OnMouseMove(Game& g, double x, double y) {
  StorePointer(g, x, y);
  // The box waits for the pointer to rest again, and not while dragging.
  if (g.MouseX != g.MouseOldX || g.MouseY != g.MouseOldY) {
    g.Hover.StillSince = g.TickCount;
    g.Hover.Armed = g.MouseButton == 0;
  }
}

void OnMouseWheel(Game& g, int notches) {
  g.Hover.Armed = false;
  HandleWheel(g, notches);
}

void OnMouseUp(Game& g, int /*button*/, double x, double y) {
  StorePointer(g, x, y);
  g.MouseButton = 0;
  HandleMouseUp(g);
  // A click, or a drag, is one change of the player's.
  SettleChange(g);
}

}  // namespace astrel
