#include "save/version_one.hpp"

#include <string>
#include <vector>

#include "save/record_fields.hpp"
#include "state/combat_screen_state.hpp"
#include "state/design_screen_state.hpp"
#include "state/fleet_screen_state.hpp"
#include "state/reports_screen_state.hpp"
#include "state/research_screen_state.hpp"
#include "state/screen_ids.hpp"

namespace astrel {
namespace {

struct FieldNames {
  template <typename T>
  void operator()(const char* name, save::Range, const T&) {
    Names.push_back(name);
  }
  std::vector<std::string> Names;
};

// The fields of a screen's state, as the older formats wrote them at the top.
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

// Each screen's object and the first format that wrote it.
struct NestedScreen {
  const char* Name;
  int WrittenSince;
  void (*Nest)(nlohmann::json& save, const char* screen);
};

constexpr NestedScreen kNestedScreens[] = {
    {"ResearchScreen", 2, Nest<ResearchScreenState>},
    {"ReportsScreen", 2, Nest<ReportsScreenState>},
    {"CombatScreen", 2, Nest<CombatScreenState>},
    {"FleetScreen", 3, Nest<FleetScreenState>},
    {"DesignScreen", 3, Nest<DesignScreenState>},
};

// A whole number of the save, 0 when it is not one (the reading refuses it
// then, where it is a field of the current format).
int IntegerAt(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return 0;
  const long long value = found->get<long long>();
  return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

// The design screen's tab was the mode every screen shared: it is the
// design screen's own when the design screen was saved, else the screen
// starts on its first tab as entering it would.
void TakeDesignTab(nlohmann::json& save) {
  const auto object = save.find("DesignScreen");
  if (object == save.end() || !object->is_object()) return;
  const bool designShown = IntegerAt(save, "CurrentScreen") == kDesignScreen;
  const auto mode = save.find("ScreenMode");
  (*object)["Mode"] = designShown && mode != save.end() ? *mode : nlohmann::json(0);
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

nlohmann::json NestOldScreenFields(const nlohmann::json& save, int format) {
  nlohmann::json nested = save;
  if (!nested.is_object()) return nested;
  for (const NestedScreen& screen : kNestedScreens)
    if (format < screen.WrittenSince) screen.Nest(nested, screen.Name);
  if (format < 3) {
    TakeDesignTab(nested);
    TakeRenameUnderWay(nested);
  }
  return nested;
}

}  // namespace astrel
