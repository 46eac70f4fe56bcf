#include "windows/text_entry_window.hpp"

#include <algorithm>
#include <string>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "draw/blit.hpp"
#include "draw/text.hpp"
#include "rules/fleet_access.hpp"
#include "state/game.hpp"
#include "state/planet_index.hpp"
#include "state/window_state.hpp"
#include "windows/name_boxes.hpp"

namespace astrel {
namespace {

constexpr int kBoxCellX = 223;
constexpr int kBoxCellY = 193;
constexpr int kCaretWidth = 2;
constexpr int kCaretHeight = 11;

std::string NameToEdit(const Game& g, int kind) {
  switch (kind) {
    case kRenamePlanet:
      return IsPlanet(g, g.CurrentPlanet) ? g.Planets[g.CurrentPlanet].Name.Trimmed() : "";
    case kRenameDesign: return g.Ships[0].Name.Trimmed();
    case kRenameFleet: return IsFleetSlot(g.MapFleet) ? g.Fleets[g.MapFleet].Name.Trimmed() : "";
    case kRenameShip: return IsShipSlot(g.SelectedShip) ? g.Ships[g.SelectedShip].Name.Trimmed() : "";
    default: return "";
  }
}

}  // namespace

void StartRename(Game& g, int kind) {
  g.InputText = NameToEdit(g, kind);
  OpenWindow(g, kWindowTextEntry);
  g.RenameKind = static_cast<Integer>(kind);
  g.InputLength = g.InputCursor = static_cast<Integer>(g.InputText.size());
}

TextEntryPlace TextEntryPosition(const Game& g) {
  switch (g.RenameKind) {
    case kRenamePlanet: return {kPlanetNameBox.X, kPlanetNameBox.Y};
    case kRenameDesign:
    case kRenameShip: return {FiguresNameBox(g.SummaryScroll).X, FiguresNameBox(g.SummaryScroll).Y};
    case kRenameFleet: return {FleetNameBox(g.ShipListScroll).X, FleetNameBox(g.ShipListScroll).Y};
    default: return {0, 0};
  }
}

void DrawNameBox(Game& g, int x, int y) {
  Blit(g.Screen, x, y, kNameBoxWidth, kNameBoxHeight, g.MainBut, kBoxCellX, kBoxCellY, BlitMode::Copy);
}

void DrawTextEntryWindow(Game& g) {
  Surface& s = g.Screen;
  const TextEntryPlace at = TextEntryPosition(g);
  DrawNameBox(g, at.X, at.Y);
  // The caret never stands outside the text, whatever the numbers say.
  const std::size_t caret =
      static_cast<std::size_t>(std::clamp<int>(g.InputCursor, 0, static_cast<int>(g.InputText.size())));
  const std::string before = g.InputText.substr(0, caret);
  SetTextPos(s, at.X + 2, at.Y);
  PrintTextNoNewline(g, s, before);
  const int beforeWidth = TextWidth(g, s, before);
  if (CLng(static_cast<double>(g.TickCount) / 8) % 2 == 0) {
    Blit(s, CInt(at.X + beforeWidth + 1.0), at.Y + 1, kCaretWidth, kCaretHeight, g.MainBut, 0, 0,
         BlitMode::Copy);
  }
  if (g.InputCursor < g.InputLength && caret < g.InputText.size()) {
    SetTextPos(s, at.X + 2 + beforeWidth + 2, at.Y);
    PrintTextNoNewline(g, s, g.InputText.substr(caret));
  }
}

// Clicks below the menu bar do nothing while a name is being typed.
const WindowTable kTextEntryWindowTable = {
    .Draw = DrawTextEntryWindow,
};

}  // namespace astrel
