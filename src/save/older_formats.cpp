#include "save/older_formats.hpp"

#include <string>
#include <vector>

#include "save/record_fields.hpp"
#include "state/combat_screen_state.hpp"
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
};

void MoveScreenMode(nlohmann::json& save, int format) {
  const auto mode = save.find("ScreenMode");
  const auto screen = save.find("CurrentScreen");
  if (mode == save.end() || screen == save.end() || !screen->is_number_integer()) return;
  for (const ScreenModeOwner& owner : kScreenModes) {
    if (format > owner.LastFlatFormat) continue;
    nlohmann::json& object = save[owner.Object];
    if (!object.is_object()) continue;
    if (*screen == owner.Screen) {
      object[owner.Mode] = *mode;
      *mode = 0;  // the shared mode stays for the screens that still read it
    } else {
      object[owner.Mode] = 0;
    }
  }
}

}  // namespace

nlohmann::json NestOlderScreenFields(const nlohmann::json& save, int format) {
  nlohmann::json nested = save;
  if (!nested.is_object()) return nested;
  for (const NestedScreen& screen : kNestedScreens)
    if (format <= screen.LastFlatFormat) screen.Move(nested, screen.Object);
  MoveScreenMode(nested, format);
  return nested;
}

}  // namespace astrel
