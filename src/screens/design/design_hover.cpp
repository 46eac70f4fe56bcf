/*
 * Builds the hover box's text from what the frame's drawing left in the design screen's state. A
 * component wins over a row of the design list, and that over an empty slot cell; with none of
 * them no lines come back. The hints depend on whether the shown design is still a prototype,
 * since only then can its components be changed. The slot test writes to the same state it is
 * asked about, so the entry function saves two fields and puts them back.
 */
#include "screens/design/design_hover.hpp"

#include <string>

#include "basic/str.hpp"
#include "rules/designs.hpp"
#include "screens/design/component_art.hpp"
#include "screens/design/component_panel.hpp"
#include "screens/design/design_layout.hpp"
#include "screens/design/hull_view.hpp"
#include "screens/design/shown_design.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"
#include "windows/pointer_on.hpp"

namespace astrel {

using namespace design_layout;

namespace {

constexpr int kGrey = 7, kWhite = 15;

// The lower right panel, where the palette and the design lists stand.
constexpr Rect kLowerPanel{425, 227, 200, 148};

HoverLines ComponentHover(Game& g, int id, bool inPalette, bool prototype) {
  // An unknown ID gives no lines at all; a known one is now in ComponentRow, from which the name
  // is read.
  if (!LoadComponentIfKnown(g, id)) return {};
  HoverLines lines{{g.ComponentRow.Name.Trimmed(), kWhite, true}};
  for (const LabelLine& line : ComponentLines(g, id)) {
    // Leading blanks are cut. A value of blanks alone has no first character to cut from, and
    // substr at npos would throw, so it becomes empty text.
    const std::size_t first = line.Value.find_first_not_of(' ');
    lines.push_back({line.Label + ": " + (first == std::string::npos ? "" : line.Value.substr(first))});
  }
  if (inPalette) lines.push_back({"Drag it onto a slot row or the material box.", kGrey});
  else if (prototype) lines.push_back({"Drag it away to take it off the design.", kGrey});
  return lines;
}

HoverLines EmptySlotHover(Game& g, int row, bool prototype) {
  HoverLines lines{{SlotRowName(g, row), kWhite, true}};
  if (prototype) lines.push_back({"An empty place: drag a component of the Components tab here."});
  else lines.push_back({"This design is in production and can not be changed.", kGrey});
  return lines;
}

HoverLines DesignRowHover(const Game& g, int slot) {
  // A negative slot is the row that creates a new design, so it is answered before it could index
  // ShipDesigns.
  if (slot < 0) {
    return {{"Create New Design", kWhite, true},
            {"A new prototype with the hull of the selected design and no components."}};
  }
  if (slot > kDesignSlots) return {};
  const ShipDesign& d = g.ShipDesigns[kPlayerRace][slot];
  HoverLines lines{{d.Name.Trimmed(), kWhite, true}};
  if (d.Prototype) {
    // The words stop without a blank because Str writes one before a number that is not negative.
    lines.push_back({"Prototype: it may still be changed. Its first ship costs" +
                     Str(g.Races[kPlayerRace].PrototypeCostFactor) +
                     " times the normal price; once that ship is launched the design is in production."});
  } else {
    lines.push_back({std::string(d.Obsolete ? "Obsolete" : "In production") + ", with" + Str(d.InService) +
                     " in service; it can no longer be changed."});
  }
  lines.push_back({"Click to show it; right button: copy, make obsolete or delete.", kGrey});
  return lines;
}

}  // namespace

HoverLines DesignHoverText(Game& g) {
  // What this frame's drawing found under the pointer, kept as it was.
  const Integer hoverComponent = g.DesignScreen.HoverComponent;
  const Integer hoverDesignKey = g.DesignScreen.HoverDesignKey;
  const ShownDesign shown = FindShownDesign(g);
  const bool prototype = ShownIsPrototype(shown);
  const bool inLowerPanel = PointerOn(g, kLowerPanel);
  HoverLines lines;
  if (hoverComponent != 0) {
    // A component found in the lower panel is a palette cell; elsewhere it sits in a slot or the
    // material box, which gets the other hint.
    lines = ComponentHover(g, hoverComponent, inLowerPanel, prototype);
  } else if (g.DesignScreen.Mode == kDesignsTab && inLowerPanel && g.DesignScreen.HotDesign != 0) {
    lines = DesignRowHover(g, g.DesignScreen.HotDesign);
  } else if (!inLowerPanel && HitSlotCell(g, shown)) {
    lines = EmptySlotHover(g, g.HotIndex, prototype);
  }
  g.DesignScreen.HoverComponent = hoverComponent;
  g.DesignScreen.HoverDesignKey = hoverDesignKey;
  return lines;
}

}  // namespace astrel
