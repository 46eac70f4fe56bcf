#include "save/older_formats.hpp"

#include <string>
#include <vector>

#include "save/record_fields.hpp"
#include "state/combat_screen_state.hpp"
#include "state/design_screen_state.hpp"
#include "state/fleet_screen_state.hpp"
#include "state/planet_screen_state.hpp"
#include "state/reports_screen_state.hpp"
#include "state/research_screen_state.hpp"
#include "state/screen_ids.hpp"
#include "state/starmap_screen_state.hpp"

namespace astrel {
namespace {

struct FieldNames {
  template <typename T>
  void operator()(const char* name, save::Range, const T&) {
    Names.push_back(name);
  }
  std::vector<std::string> Names;
};

// The fields of a screen's state, as the older format wrote them at the top.
template <typename State>
void Nest(nlohmann::json& save, const char* screen) {
  FieldNames fields;
  const State blank{};
  save::Fields(fields, blank);
  nlohmann::json nested = nlohmann::json::object();
  for (const std::string& name : fields.Names) {
    const auto found = save.find(name);
    if (found == save.end()) continue;  // the reading names what is missing
    nested[name] = std::move(*found);
    save.erase(name);
  }
  save[screen] = std::move(nested);
}

using NestScreen = void (*)(nlohmann::json& save, const char* screen);

// Each screen whose state became an object, and the last format that kept
// its fields among the game's.
struct NestedScreen {
  const char* Object;
  NestScreen Move;
  int LastFlatFormat;
};
const NestedScreen kNestedScreens[] = {
    {"ResearchScreen", Nest<ResearchScreenState>, 1},
    {"ReportsScreen", Nest<ReportsScreenState>, 1},
    {"CombatScreen", Nest<CombatScreenState>, 1},
    {"PlanetScreen", Nest<PlanetScreenState>, 2},
    {"StarMapScreen", Nest<StarMapScreenState>, 2},
    {"FleetScreen", Nest<FleetScreenState>, 2},
    {"DesignScreen", Nest<DesignScreenState>, 2},
};

// The older formats had one ScreenMode that meant what the screen shown
// made of it; the screen's state now has a mode of its own. The saved value
// goes to the mode of the screen the save was made on, the others start
// from their first mode (0), as entering them would have left them.
struct ScreenModeOwner {
  int Screen;  // CurrentScreen
  const char* Object;
  const char* Mode;
  int LastFlatFormat;
};
const ScreenModeOwner kScreenModes[] = {
    {kPlanetScreen, "PlanetScreen", "Mode", 2},
    {kDesignScreen, "DesignScreen", "Mode", 2},
};

void MoveScreenMode(nlohmann::json& save, int format) {
  const auto mode = save.find("ScreenMode");
  const auto screen = save.find("CurrentScreen");
  if (mode == save.end() || screen == save.end() || !screen->is_number_integer()) return;
  for (const ScreenModeOwner& owner : kScreenModes) {
    if (format > owner.LastFlatFormat) continue;
    nlohmann::json& object = save[owner.Object];
    if (!object.is_object()) continue;
    object[owner.Mode] = *screen == owner.Screen ? *mode : nlohmann::json(0);
  }
  save.erase("ScreenMode");
}

// A whole number of the save, 0 when it is not one (the reading refuses it
// then, where it is a field of the current format).
int IntegerAt(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return 0;
  const long long value = found->get<long long>();
  return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

// What a rename under way edits and where its name box stands: the older
// formats found both from what the screens showed as they were saved, by
// what was renamed (the planet of the planet screen, the design on show,
// the fleet and the ship of the current row of the fleet screen), and placed
// the box from their scrolls. These are the name boxes of the planet
// screen's header, the fleet screen's middle list and the figures panel.
void TakeRenameUnderWay(nlohmann::json& save) {
  int target = 0, x = 0, y = 0;
  const nlohmann::json none = nlohmann::json::object();
  const auto design = save.find("DesignScreen");
  const auto fleet = save.find("FleetScreen");
  const nlohmann::json& designScreen = design != save.end() && design->is_object() ? *design : none;
  const nlohmann::json& fleetScreen = fleet != save.end() && fleet->is_object() ? *fleet : none;
  switch (IntegerAt(save, "RenameKind")) {
    case 1: target = IntegerAt(save, "CurrentPlanet"), x = 68, y = 10; break;
    case 2: x = 468, y = 17 - IntegerAt(designScreen, "SummaryScroll"); break;
    case 3: target = IntegerAt(save, "MapFleet"), x = 230, y = 10 - IntegerAt(fleetScreen, "ShipListScroll"); break;
    case 4:
      target = IntegerAt(fleetScreen, "SelectedShip"), x = 468, y = 17 - IntegerAt(designScreen, "SummaryScroll");
      break;
    default: break;
  }
  save["RenameTarget"] = target;
  save["InputBoxX"] = x;
  save["InputBoxY"] = y;
}

}  // namespace

nlohmann::json NestOlderScreenFields(const nlohmann::json& save, int format) {
  nlohmann::json nested = save;
  if (!nested.is_object()) return nested;
  for (const NestedScreen& screen : kNestedScreens)
    if (format <= screen.LastFlatFormat) screen.Move(nested, screen.Object);
  MoveScreenMode(nested, format);
  if (format <= kLastOlderSaveFormat) TakeRenameUnderWay(nested);
  return nested;
}

}  // namespace astrel
